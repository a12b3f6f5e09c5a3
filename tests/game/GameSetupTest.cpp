// The choice of play and the test switches of a build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <engine/core/Log.h>
#include <engine/core/Paths.h>

#include "Scripts/Datas/GameTournamentSetup.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/Others/ServiceManager.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameFixture.h"

namespace {

using gametest::FixedRemoteConfig;

using GameSetupTest = gametest::GameFixture;

// Checks how static game state decides what a run plays, and how the test switches are read from a
// JSON file. The first tests write the mode, level or tournament type straight into the setup
// classes, then ask for the resulting hero, drone or hostage rule. The settings tests give each
// case its own temporary assets folder and a captured log, so both the values and the complaints
// can be checked. Loaded switches are kept in memory, so a changed file counts only after a reset.
TEST_F(GameSetupTest, AHeroTrialPlaysTheTrialHeroWhateverIsSaved) {
  GameDatas::heroSelected(HeroID::megan);
  GameDatas::droneSelected(DroneID::satt);
  const struct {
    GameMode mode;
    HeroID heroTry, plays;
  } cases[] = {{GameMode::tryHero, HeroID::zane, HeroID::zane},
               {GameMode::normal, HeroID::zane, HeroID::megan},
               {GameMode::arena, HeroID::zane, HeroID::megan},
               {GameMode::tryHero, HeroID::none, HeroID::none}};
  for (const auto& c : cases) {
    GameSetup::gameMode = c.mode;
    GameSetup::heroTry = c.heroTry;
    EXPECT_EQ(GameSetup::heroSelected(), c.plays) << ToString(c.mode);
    // The saved drone is used in all four rows: only the hero is replaced by a trial.
    EXPECT_EQ(GameSetup::droneSelected(), DroneID::satt);
  }
}

// Both conditions must hold: tournament mode and the normal type. The type keeps its value outside
// a tournament, so the last two rows show that it is ignored there.
TEST_F(GameSetupTest, HostagesInANormalTournamentRun) {
  const struct {
    GameMode mode;
    TournamentType type;
    bool hostages;
  } cases[] = {{GameMode::tournament, TournamentType::normal, true},
               {GameMode::tournament, TournamentType::legend, false},
               {GameMode::normal, TournamentType::normal, false},
               {GameMode::arena, TournamentType::normal, false}};
  for (const auto& c : cases) {
    GameSetup::gameMode = c.mode;
    GameTournamentSetup::tournamentType = c.type;
    EXPECT_EQ(GameSetup::rescuedHostageActivate(), c.hostages) << ToString(c.mode) << " " << ToString(c.type);
  }
}

TEST_F(GameSetupTest, HostagesInVeryHardStagesOnlyWhenTheRemoteKeySaysTwo) {
  GameSetup::gameMode = GameMode::normal;
  GameSetup::gameLevel = GameLevel::veryhard;
  EXPECT_FALSE(GameSetup::rescuedHostageActivateVeryHardMode());  // built-in default 1

  // The text "2" counts like the number 2, while 2.5 is not cut down to 2. The rows with another
  // level or mode show that the key alone is not enough.
  const struct {
    nlohmann::json remote;
    GameMode mode;
    GameLevel level;
    bool hostages;
  } cases[] = {
      {2, GameMode::normal, GameLevel::veryhard, true},    {"2", GameMode::normal, GameLevel::veryhard, true},
      {1, GameMode::normal, GameLevel::veryhard, false},   {2, GameMode::normal, GameLevel::hard, false},
      {2, GameMode::tournament, GameLevel::veryhard, false}, {2.5, GameMode::normal, GameLevel::veryhard, false},
  };
  for (const auto& c : cases) {
    // Each row installs a new source holding just this key, so no value is left over from the row
    // before.
    RemoteConfigClient::Use(std::make_shared<FixedRemoteConfig>(
        std::map<std::string, nlohmann::json>{{"type_very_hard_mode", c.remote}}));
    GameSetup::gameMode = c.mode;
    GameSetup::gameLevel = c.level;
    EXPECT_EQ(GameSetup::rescuedHostageActivateVeryHardMode(), c.hostages)
        << c.remote.dump() << " " << ToString(c.mode) << " " << ToString(c.level);
  }
}

class GameSettingsTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    assets_ = testsupport::MakeTempDir("assets");
    // An output stream creates the file but not its folder, so data must exist before WriteFile
    // runs.
    std::filesystem::create_directories(assets_ + "/data");
    engine::Paths::SetAssetsDir(assets_);
    // Must follow the change of folder, so that the next getter loads from the temporary one.
    GameSettings::Reset();
    // The line is a view, so it is copied into a string. The sink holds this fixture's pointer and
    // must be replaced before the fixture goes away.
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    engine::Log::SetSink({});
    engine::Paths::SetAssetsDir(ENGINE_SOURCE_DIR "/assets");
    std::filesystem::remove_all(assets_);
    GameFixture::TearDown();
  }
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // reset lets the next getter read it.
  void WriteFile(const std::string& text) {
    std::ofstream(assets_ + "/data/GameSettings.json", std::ios::binary) << text;
    GameSettings::Reset();
  }
  // Both texts must stand in the same line: a message about another file does not count.
  bool LoggedAbout(const std::string& what) const {
    for (const auto& l : logged)
      if (l.find("GameSettings.json") != std::string::npos && l.find(what) != std::string::npos) return true;
    return false;
  }
  std::string assets_;
  std::vector<std::string> logged;
};

TEST_F(GameSettingsTest, TheSwitchesOfTheFile) {
  WriteFile(R"({"openMap": true, "testService": false, "testButton": true})");
  EXPECT_TRUE(GameSettings::OpenMap());
  EXPECT_FALSE(GameSettings::TestService());
  EXPECT_TRUE(GameSettings::TestButton());
  EXPECT_TRUE(logged.empty());

  // The arguments are openMap and testService, in that order; testButton keeps the value from the
  // file.
  GameSettings::SetValue(false, true);  // in memory only
  EXPECT_FALSE(GameSettings::OpenMap());
  EXPECT_TRUE(GameSettings::TestService());
  EXPECT_TRUE(GameSettings::TestButton());
  GameSettings::Reset();  // the next start reads the file again
  EXPECT_TRUE(GameSettings::OpenMap());
}

TEST_F(GameSettingsTest, AMissingOrMalformedFileIsLoggedAndEverySwitchIsOff) {
  const struct {
    const char* text;  // nullptr: no file
    const char* logged;
  } cases[] = {{nullptr, "cannot be read"}, {"{\"openMap\": tru", "not a JSON object"}, {"[true]", "not a JSON object"}};
  for (const auto& c : cases) {
    // The first row removes a file that was never written, which std::filesystem::remove reports
    // as false without throwing.
    if (c.text)
      WriteFile(c.text);
    else
      std::filesystem::remove(assets_ + "/data/GameSettings.json");
    GameSettings::Reset();
    // Cleared after the reset and before the first getter, so the message found below comes from
    // this row's load.
    logged.clear();
    EXPECT_FALSE(GameSettings::OpenMap()) << c.logged;
    EXPECT_FALSE(GameSettings::TestService());
    EXPECT_FALSE(GameSettings::TestButton());
    EXPECT_TRUE(LoggedAbout(c.logged)) << c.logged;
  }
}

// A bad entry costs only itself: testButton is still read. The misspelt key is reported by name
// and does not switch testService on.
TEST_F(GameSettingsTest, AnEntryOfTheWrongTypeStaysOffAndIsNamed) {
  WriteFile(R"({"openMap": "yes", "testButton": true, "testServise": true})");
  EXPECT_FALSE(GameSettings::OpenMap());
  EXPECT_TRUE(GameSettings::TestButton());
  EXPECT_FALSE(GameSettings::TestService());
  EXPECT_TRUE(LoggedAbout("\"openMap\""));
  EXPECT_TRUE(LoggedAbout("\"testServise\""));
}

TEST_F(GameSettingsTest, TheTestServiceSwitchMakesTheDeviceTheUser) {
  WriteFile(R"({"testService": true})");
  const LocalUser user = ServiceManager::GetUser();
  EXPECT_TRUE(user.authenticated);
  EXPECT_EQ(user.userName, ServiceManager::Device().DeviceName());
  EXPECT_EQ(user.id, ServiceManager::Device().DeviceId());
  EXPECT_FALSE(user.id.empty());
  EXPECT_EQ(GameDatas::playerName(), user.userName);

  // The same process changes user once the file is read again, so the choice is made at each
  // GetUser call.
  WriteFile(R"({"testService": false})");
  EXPECT_FALSE(ServiceManager::GetUser().authenticated);  // the games service's user, not signed in
}

TEST(GameSettingsAssetTest, TheShippedFileHoldsEveryTestSwitchOff) {
  std::ifstream in(ENGINE_SOURCE_DIR "/assets/data/GameSettings.json");
  std::stringstream text;
  text << in.rdbuf();
  const GameSettings shipped = GameSettings::Parse(text.str(), "shipped");
  EXPECT_FALSE(shipped.openMap);
  EXPECT_FALSE(shipped.testService);
  EXPECT_FALSE(shipped.testButton);
}

}  // namespace
