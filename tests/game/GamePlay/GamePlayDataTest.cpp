// The run data of a stage: level thresholds, the experience carry, the stage
// clock and its minute events, talents and diamonds.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/services/IAnalytics.h>

#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageWave.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameAnalytics.h"
#include "game/GameFixture.h"

namespace {

// The tests drive the static accessors of the run data, with analytics events recorded as lines of
// text and a registry of three talents standing behind them. SetUp installs both and clears the
// stage wave hooks, and TearDown removes them again, since they are process-wide and would
// otherwise reach the next test. Most tests first create a run with MakeData, because changes are
// refused without one. Listeners added to the run or the dispatcher then record values in the
// order they arrive, so order and repeats are checked as well as end states.
struct RecordingAnalytics : engine::IAnalytics {
  std::vector<std::string> events;
  void LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) override {
    std::string line(name);
    // Only integer and string parameters are written out, in the form "play_game_stage_4
    // minute=1". A parameter of another type is left out of the line.
    for (const auto& p : parameters)
      if (auto* i = std::get_if<std::int64_t>(&p.value)) line += " " + p.name + "=" + std::to_string(*i);
      else if (auto* s = std::get_if<std::string>(&p.value)) line += " " + p.name + "=" + *s;
    events.push_back(line);
  }
};

class GamePlayDataTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    auto registry = std::make_unique<ResourcesData>();
    // Only these three talents are registered. The laser is left out, and a test reads its level
    // as 0.
    for (TalentID id : {TalentID::axe, TalentID::magnet, TalentID::heal}) {
      auto t = TalentDatabase::Create(id);
      t->talentID = id;
      // Heal is the one talent that is consumed on gaining, so it posts a change but never holds a
      // level.
      t->consume = id == TalentID::heal;
      registry->talentDatabases.push_back(std::move(t));
    }
    ResourcesData::Use(std::move(registry));
    analytics = std::make_shared<RecordingAnalytics>();
    // Ownership is shared, so the test can still read the recorded events while GameAnalytics
    // holds the recorder.
    GameAnalytics::Use(analytics);
    StageWave::Reset();
  }
  void TearDown() override {
    // An installed hook may capture a local of the test body by reference. That local is gone by
    // now, so the hook has to be dropped before anything can call it.
    StageWave::Reset();
    GameAnalytics::Use(nullptr);
    ResourcesData::Use(nullptr);
    GameFixture::TearDown();
  }
  // Must run before any change to the run. The returned pointer belongs to its game object, not to
  // the test.
  GamePlay_Data* MakeData() {
    auto* d = engine::GameObject::Create("GamePlay_Data")->AddComponent<GamePlay_Data>();
    Frame();  // the first-frame reset and the clock's start
    return d;
  }
  std::shared_ptr<RecordingAnalytics> analytics;
};

TEST_F(GamePlayDataTest, ThresholdsPerLevel) {
  // Levels 59 to 62 show the break in the curve: 13300, then 0 at level 60, then 13800 and 28200.
  const std::vector<std::pair<int, int>> table = {{1, 100},   {2, 200},   {3, 300},   {4, 500},    {5, 600},
                                                  {6, 800},   {7, 1000},  {8, 1200},  {9, 1300},   {10, 1500},
                                                  {20, 3600}, {30, 5900}, {59, 13300}, {60, 0},     {61, 13800},
                                                  {62, 28200}};
  for (auto [level, need] : table) EXPECT_EQ(GamePlay_Data::GetExpForLevel(level), need) << "level " << level;
  int sum = 0;
  for (int l = 1; l <= 59; ++l) sum += GamePlay_Data::GetExpForLevel(l);
  // Guards the levels that the table skips, since a wrong threshold at any of them shifts the sum.
  EXPECT_EQ(sum, 361200);
}

TEST_F(GamePlayDataTest, ExperienceCarriesOverSeveralLevels) {
  auto* d = MakeData();
  std::vector<int> expSeen;
  std::vector<int> levelSeen;
  // The listeners store what the accessor returns at the moment of the event, so they also show
  // the state in which the run notifies.
  d->onExpChanged.Add([&] { expSeen.push_back(GamePlay_Data::Exp()); });
  d->onLevelChanged.Add([&] { levelSeen.push_back(GamePlay_Data::Level()); });

  GamePlay_Data::Exp(100);  // a full bar stays at level 1
  EXPECT_EQ(GamePlay_Data::Level(), 1);
  EXPECT_EQ(GamePlay_Data::Exp(), 100);
  // The call sets the experience, it does not add: 101 is one more than level 1 needs, leaving 1
  // at level 2. Adding to the 100 already there would have left 101.
  GamePlay_Data::Exp(101);
  EXPECT_EQ(GamePlay_Data::Level(), 2);
  EXPECT_EQ(GamePlay_Data::Exp(), 1);
  // The second 100 is the full bar shown at the level-up. The remainder of 1 is not announced by
  // this event and has to be read afterwards.
  EXPECT_EQ(expSeen, (std::vector<int>{100, 100}));
  EXPECT_EQ(levelSeen, (std::vector<int>{2}));

  expSeen.clear();
  levelSeen.clear();
  GamePlay_Data::Level(1);
  // Cleared again so that an event from setting the level back is not counted.
  levelSeen.clear();
  // 350 - 100 leaves 250 at level 2, and 250 - 200 leaves 50 at level 3. Each filled bar is
  // announced, 100 and then 200, but the level is announced just once, at its final value.
  GamePlay_Data::Exp(350);
  EXPECT_EQ(expSeen, (std::vector<int>{100, 200}));
  EXPECT_EQ(levelSeen, (std::vector<int>{3}));
  EXPECT_EQ(GamePlay_Data::Exp(), 50);

  // Level 60 needs 0, so a single point is already more than enough. The full point carries over
  // to level 61.
  GamePlay_Data::Level(60);
  GamePlay_Data::Exp(1);
  EXPECT_EQ(GamePlay_Data::Level(), 61);
  EXPECT_EQ(GamePlay_Data::Exp(), 1);
}

TEST_F(GamePlayDataTest, ClockStandsStillInABossFightButStillTicks) {
  bool boss = false;
  // The predicate reads the local flag by reference, so flipping the flag below starts and ends
  // the boss fight without a real wave.
  StageWave::Install([&] { return boss; }, nullptr);
  auto* d = MakeData();
  int ticks = 0;
  d->onTimeChanged.Add([&] { ++ticks; });
  // The extra half second keeps every later check midway between two ticks, where a frame more or
  // less does not matter.
  Frames(3 * 60 + 30);
  EXPECT_EQ(GamePlay_Data::TimeGame().TotalSeconds(), 3);
  boss = true;
  Frames(2 * 60);
  EXPECT_EQ(GamePlay_Data::TimeGame().TotalSeconds(), 3);
  // Three ticks before the fight and two during it, although the clock stayed at 3 seconds.
  EXPECT_EQ(ticks, 5);
  boss = false;
  Frames(60);
  EXPECT_EQ(GamePlay_Data::TimeGame().TotalSeconds(), 4);
}

TEST_F(GamePlayDataTest, MinuteEventsOnlyInNormalMode) {
  // The stage number becomes part of the event name, hence play_game_stage_4.
  GameSetup::stageSelected = 4;
  for (GameMode mode : {GameMode::normal, GameMode::arena, GameMode::tryHero}) {
    analytics->events.clear();
    GameSetup::gameMode = mode;
    auto* holder = engine::GameObject::Create("Run");
    holder->AddComponent<GamePlay_Data>();
    Frame();
    // Just over 125 seconds. Three events in that time fit minutes counted from 1: one at the
    // start, one at 60 s and one at 120 s.
    Frames(125 * 60 + 5);
    if (mode == GameMode::normal)
      EXPECT_EQ(analytics->events, (std::vector<std::string>{"play_game_stage_4 minute=1", "play_game_stage_4 minute=2",
                                                              "play_game_stage_4 minute=3"}));
    else
      EXPECT_TRUE(analytics->events.empty());
    // The run is removed, with a frame for the removal to take effect, so that the next mode
    // starts with a single run of its own.
    engine::GameObject::Destroy(holder);
    Frame();
  }
}

TEST_F(GamePlayDataTest, TalentsLevelPostAndReloadInTheOrderGained) {
  MakeData();
  std::vector<TalentID> posted;
  EventDispatcher::AddEvent(EventID::TalentChanged,
                            [&](const std::any& p) { posted.push_back(std::any_cast<TalentID>(p)); });
  GamePlay_Data::AddTalent(TalentID::magnet);
  GamePlay_Data::AddTalent(TalentID::axe);
  GamePlay_Data::AddTalent(TalentID::heal);
  GamePlay_Data::AddTalent(TalentID::axe);
  GamePlay_Data::AddTalent(TalentID::axe);
  EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::axe), 3);
  EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::magnet), 1);
  EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::heal), 0);
  EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::laser), 0);
  // All five gains post, including the consumed heal and each repeat of the axe.
  EXPECT_EQ(posted.size(), 5u);
  EXPECT_EQ(posted[2], TalentID::heal);
  posted.clear();
  GamePlay_Data::ReloadTalents();
  // A reload posts once per held talent, not once per level: the axe at level 3 appears once.
  // Magnet comes first because it was gained first, and heal is absent because nothing of it is
  // held.
  EXPECT_EQ(posted, (std::vector<TalentID>{TalentID::magnet, TalentID::axe}));
}

TEST_F(GamePlayDataTest, ReloadWithoutTalentsPostsNothingAndDiamondsCount) {
  MakeData();
  int posts = 0;
  EventDispatcher::AddEvent(EventID::TalentChanged, [&](const std::any&) { ++posts; });
  GamePlay_Data::ReloadTalents();
  EXPECT_EQ(posts, 0);

  // Removing from an empty count must leave 0. If it went to -1, the two additions and one removal
  // below would end at 0 instead of 1.
  GamePlay_Data::RemoveDiamond("blue");
  EXPECT_EQ(GamePlay_Data::GetCountDiamond("blue"), 0);
  GamePlay_Data::AddDiamond("blue");
  GamePlay_Data::AddDiamond("blue");
  GamePlay_Data::RemoveDiamond("blue");
  EXPECT_EQ(GamePlay_Data::GetCountDiamond("blue"), 1);
  EXPECT_EQ(GamePlay_Data::GetCountDiamond("red"), 0);
}

// Without a run every read sees an empty run and every change is refused.
TEST_F(GamePlayDataTest, ReadsSeeAnEmptyRunAndChangesThrowWithoutRunData) {
  // No MakeData here, so there is no run. The level reads 0 then, while a fresh run starts at 1.
  EXPECT_EQ(GamePlay_Data::CountEnemiesKilled(), 0);
  EXPECT_EQ(GamePlay_Data::CountRescuedTournament(), 0);
  EXPECT_EQ(GamePlay_Data::Gold(), 0);
  EXPECT_EQ(GamePlay_Data::Exp(), 0);
  EXPECT_EQ(GamePlay_Data::ExpSave(), 0);
  EXPECT_EQ(GamePlay_Data::Level(), 0);
  EXPECT_EQ(GamePlay_Data::CountReborn(), 0);
  EXPECT_EQ(GamePlay_Data::TimeGame().TotalMinutes(), 0.0);
  EXPECT_TRUE(GamePlay_Data::GetTalents().empty());
  EXPECT_TRUE(GamePlay_Data::GetTalentOrder().empty());
  EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::heal), 0);
  EXPECT_EQ(GamePlay_Data::GetCountDiamond("blue"), 0);

  const std::function<void()> changes[] = {
      [] { GamePlay_Data::Gold(5); },
      [] { GamePlay_Data::Exp(5); },
      [] { GamePlay_Data::Level(2); },
      [] { GamePlay_Data::CountEnemiesKilled(1); },
      [] { GamePlay_Data::CountRescuedTournament(1); },
      [] { GamePlay_Data::AddDiamond("blue"); },
      [] { GamePlay_Data::AddTalent(TalentID::heal); },
  };
  // Each change is called on its own, so one that went through silently cannot hide behind another
  // that throws.
  for (const auto& change : changes) EXPECT_THROW(change(), std::logic_error);
}

}  // namespace
