// Start-up hooks, the start scene, and scene changes through the loading overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <engine/audio/AudioSystem.h>
#include <engine/core/Log.h>
#include <engine/core/Time.h>
#include <engine/scene/Engine.h>

#include "GameSceneFixture.h"
#include "GameMenu/Boards/BoardSelectLevel/BoardSelectLevel.h"
#include "GameStart/Manager/GameStart_Controller.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GraphicManager.h"
#include "Scripts/Others/Link.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/Others/TimeGame.h"

using engine::GameObject;

namespace {
// Drives the game's start-up, its scene changes and the loading overlay on a running engine, and
// checks what survives a change and what is put back. Many cases load GameStart through Boot, ask
// LoadingManager for another scene, and step frames with RunUntilScene until it is active. The
// engine's LoadSceneNow needs no such wait, while LoadingManager::LoadScene first closes the
// overlay, so checks right after it still see the old scene. The mode, the stage and the time
// factors are static state, which is why tests set them by hand before the step they examine.
class StartupTest : public gametest::GameSceneFixture {
 public:
  void Boot() {
    // A failed assertion returns from Boot only, so the calling test goes on without its start
    // scene.
    ASSERT_TRUE(eng().LoadSceneNow("GameStart"));
    Frame();
  }
  // Counts root objects of the persistent scene only: a child with the same name, or an object in
  // the active scene, is not counted.
  int CountNamed(const std::string& name) {
    int n = 0;
    for (engine::Transform* t : eng().PersistentScene().RootTransforms())
      if (t->gameObject()->name() == name) ++n;
    return n;
  }
};
}  // namespace

TEST_F(StartupTest, EachHookRunsOnceAndServicesKeepTheFirstInstance) {
  Boot();
  // Two root objects share the name Downloader, so its count is 2. A hook that ran twice without
  // noticing its first instance would raise one of these numbers.
  const std::map<std::string, int> expected = {{"Graphic-System", 1}, {"AudioManager-System", 1}, {"Service-System", 1},
                                               {"Downloader", 2}, {"RealtimeDatabase-System", 1}};
  for (const auto& [name, count] : expected) EXPECT_EQ(CountNamed(name), count) << name;
  // Kept for comparison, because the counts alone would not notice an instance that was destroyed
  // and replaced by another of the same name.
  auto* audio = AudioManager::Instance();
  // Hooks never run again, and a second call keeps the first instance.
  AudioManager::CreateInstance();
  GraphicManager::CreateInstance();
  ServiceManager::CreateInstance();
  RealtimeDatabaseManager::Init();
  Frame();
  EXPECT_EQ(AudioManager::Instance(), audio);
  for (const auto& [name, count] : expected) EXPECT_EQ(CountNamed(name), count) << name;
  LoadingManager::LoadScene("GameMenu");
  ASSERT_TRUE(RunUntilScene("GameMenu"));
  Frame();
  for (const auto& [name, count] : expected) EXPECT_EQ(CountNamed(name), count) << name << " after a scene change";
  EXPECT_EQ(AudioManager::Instance(), audio);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(StartupTest, HooksSubscribeTheSceneUnloadResets) {
  Boot();
  int heard = 0;
  // The listener stands ready before the change. If it survived the unload, the post further down
  // would raise heard to 1.
  EventDispatcher::AddEvent(EventID::GoldChanged, [&](const std::any&) { ++heard; });
  TimeGame::TimeSpeedGame(2.0f);
  LoadingManager::LoadScene("GameMenu");
  ASSERT_TRUE(RunUntilScene("GameMenu"));
  EventDispatcher::PostEvent(EventID::GoldChanged, 1);
  EXPECT_EQ(heard, 0) << "the bus drops its listeners at an unload";
  EXPECT_EQ(TimeGame::TimeSpeedGame(), 1.0f);
}

TEST_F(StartupTest, FirstOpenTimeIsStoredOnceAcrossLaunches) {
  Boot();
  const DateTime first = GameDatas::timeFirstOpen();
  // Exact equality needs a clock that stands still between the storing and this line, which the
  // fixture's wall clock does. The test moves it by hand below.
  EXPECT_EQ(first, DateTime::Now());
  // A second launch an hour later.
  engine_.reset();
  wallClock_->AdvanceSeconds(3600.0);
  engine_ = std::make_unique<engine::Engine>();
  // The new engine starts without the systems of the old one, so they are added before a scene is
  // loaded into it.
  AddSystems(eng());
  ASSERT_TRUE(eng().LoadSceneNow("GameStart"));
  Frame();
  // Shows that the clock really moved, without which the next check would hold even if the time
  // were stored again.
  EXPECT_NE(DateTime::Now(), first);
  EXPECT_EQ(GameDatas::timeFirstOpen(), first);
}

TEST_F(StartupTest, StartSceneLoadsTheRemoteDefaultsAndPlaysItsMusic) {
  Boot();
  Frames(5);
  ASSERT_NE(RemoteConfigClient::Get(), nullptr);
  const auto all = RemoteConfigClient::Get()->All();
  // Pins the size of the whole set, so adding or removing a default means changing this number
  // too.
  EXPECT_EQ(all.size(), 13u);
  EXPECT_TRUE(RemoteConfigClient::GetBool(RemoteConfigID::can_show_ads_on_resume_app));
  EXPECT_EQ(RemoteConfigClient::GetNumber(RemoteConfigID::time_show_ads_on_open_app), 20.0);
  ASSERT_NE(AudioManager::Instance()->currentMusic(), nullptr);
  EXPECT_EQ(AudioManager::Instance()->currentMusic()->clip()->name(), "loadStart_soundTrack");
}

TEST_F(StartupTest, ContinueLeadsEveryPlayerToTheMenu) {
  for (const int stageCurrent : {1, 2, 7}) {
    SCOPED_TRACE(stageCurrent);
    GameDatas::StageCurrent(stageCurrent);
    GameSetup::gameMode = GameMode::arena;
    // Stage 5 differs from each current stage tried (1, 2 and 7), so a menu that overwrote the
    // selection with the current stage would be caught.
    GameSetup::stageSelected = 5;
    GameSetup::gameLevel = GameLevel::veryhard;
    ASSERT_TRUE(eng().LoadSceneNow("GameStart"));
    Frame();
    auto* controller = eng().FindObjectOfType<GameStart_Controller>();
    ASSERT_NE(controller, nullptr);
    // Continue only begins the change: GameStart is still active when it returns, and frames must
    // pass before the menu is.
    controller->Continue();
    EXPECT_EQ(eng().ActiveSceneName(), "GameStart") << "the overlay closes first";
    ASSERT_TRUE(RunUntilScene("GameMenu"));
    EXPECT_EQ(GameSetup::gameMode, GameMode::arena) << "the menu keeps the choice";
    EXPECT_EQ(GameSetup::stageSelected, 5);
  }
}

TEST_F(StartupTest, PlayingAStageThatCannotBeBuiltStaysInTheMenuAndSaysWhy) {
  // Content without its maps (a damaged install): stage 1 has nothing to be played on.
  const std::string emptyAssets = dataDir_ + "/no-content";
  std::filesystem::create_directories(emptyAssets + "/data");
  ResourcesData::Use(ResourcesData::Load(emptyAssets));
  std::vector<std::string> logged;
  // The line arrives as a view, so emplace_back makes a string of its own that can be read after
  // the logging call has ended.
  engine::Log::SetSink([&logged](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  GameDatas::StageCurrent(1);
  ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
  Frame();
  engine::GameObject* board = Board_UIs::Instance()->OpenAndReturnBoard("BoardSelectLevel");
  ASSERT_NE(board, nullptr);
  auto* select = board->GetComponent<BoardSelectLevel>();
  select->Setup(1);
  select->Play();
  // Enough frames for a scene change to show itself, had one been started.
  Frames(120);
  // Replaces the lambda that refers to the local vector, so later log lines no longer reach it.
  engine::Log::SetSink({});
  EXPECT_EQ(eng().ActiveSceneName(), "GameMenu");
  EXPECT_FALSE(LoadingManager::Instance()->gameObject()->activeSelf()) << "the overlay never closes";
  // Must come before OpenPopup, which would open the notice itself and make this check pass for
  // the wrong reason.
  ASSERT_TRUE(Popup_UIs::IsPopupOpening("NoticePopup"));
  auto* notice = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup");
  ASSERT_NE(notice, nullptr);
  const std::string text = language::LanguageManager::GetText("notice_stageUnavailable");
  // A key without a text yields a string with these words. The popup and the expected text could
  // then agree on that string, so it is ruled out first.
  EXPECT_EQ(text.find("Have no key"), std::string::npos);
  EXPECT_EQ(notice->describeText->text(), text);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "stage 1 cannot be built: no map for stage 1"), logged.end());
}

TEST_F(StartupTest, LoadSceneClosesTheOverlayThenLoads) {
  Boot();
  Frames(60);
  LoadingManager::tip = "a tip";
  // Belongs to the current scene. After the change it serves only as an address to compare with
  // the new Instance, not as an object to read.
  LoadingManager* overlay = LoadingManager::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "opened at the scene's start";
  // No frame runs between this call and the check of the door sound, so all of those checks
  // describe what LoadScene does before it returns.
  LoadingManager::LoadScene("GamePlay");
  EXPECT_EQ(LoadingManager::tip, "");
  EXPECT_EQ(overlay->tipText->text(), "");
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_TRUE(overlay->anim->IsInState("Close"));
  EXPECT_EQ(overlay->sceneName, "GamePlay");
  auto* music = AudioManager::Instance()->currentMusic();
  ASSERT_NE(music, nullptr);
  // A current music source still exists, but without a clip, so code that reads the clip's name
  // has to test for null.
  EXPECT_EQ(music->clip(), nullptr) << "the music fades to silence";
  bool doorPlaying = false;
  // Any source may be the one that plays the door, so all are searched, and the clip is tested
  // first because an idle source can have none.
  for (auto* s : AudioManager::Instance()->soundSources())
    if (s->clip() && s->clip()->name() == "door_close" && s->isPlaying()) doorPlaying = true;
  EXPECT_TRUE(doorPlaying);
  ASSERT_TRUE(RunUntilScene("GamePlay"));
  EXPECT_EQ(LoadingManager::sceneCurrent(), "GamePlay");
  EXPECT_NE(LoadingManager::Instance(), overlay);
}

TEST_F(StartupTest, ReloadFromTheMenuResetsTheModeAndFromTheStageKeepsIt) {
  struct Case {
    const char* scene;
    GameMode expected;
  };
  for (const Case c : {Case{"GameMenu", GameMode::normal}, Case{"GamePlay", GameMode::tryHero}}) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(eng().LoadSceneNow(c.scene));
    Frame();
    // Set after the scene has started, so a later change of the mode comes from Reload and not
    // from the first load.
    GameSetup::gameMode = GameMode::tryHero;
    LoadingManager::Reload();
    // Checked before any frame runs and again after the load: the menu case has turned tryHero
    // into normal at once, and the stage case still holds tryHero.
    EXPECT_EQ(GameSetup::gameMode, c.expected);
    ASSERT_TRUE(RunUntilScene(c.scene));
    // The same scene again: a fresh overlay.
    EXPECT_EQ(LoadingManager::Instance()->gameObject()->scene(), eng().ActiveScene());
    EXPECT_EQ(GameSetup::gameMode, c.expected);
  }
}

TEST_F(StartupTest, ASceneChangeWhilePausedRunsAtFullSpeed) {
  ASSERT_TRUE(eng().LoadSceneNow("GamePlay"));
  Frame();
  TimeGame::TimeScalePauseGame(0.0f);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  LoadingManager::LoadScene("GameMenu");
  // The engine's scale and the pause factor disagree here, 1 against 0, until the unload puts the
  // factor back to 1.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "at once, so the closing animation plays";
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f) << "the factor stays until the unload";
  ASSERT_TRUE(RunUntilScene("GameMenu"));
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StartupTest, LoadSceneWithoutAnOverlayDoesNothing) {
  // This scene holds a single plain object and no loading overlay, so LoadScene has nothing to
  // close and no change follows.
  engine::Engine::RegisterScene("BareScene", [](engine::Scene&) { GameObject::Create("Nothing"); });
  ASSERT_TRUE(eng().LoadSceneNow("BareScene"));
  Frame();
  LoadingManager::LoadScene("GameMenu");
  Frames(60);
  EXPECT_EQ(eng().ActiveSceneName(), "BareScene");
}

TEST_F(StartupTest, EverySoundAndMusicKeyHasALoadedClip) {
  Boot();
  auto* audio = engine::AudioSystem::Current();
  ASSERT_NE(audio, nullptr);
  // The streamed part runs only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(audio->loadReport().errors.empty()) << audio->loadReport().errors.front();
  const char* sounds[] = {"absorb", "boss_warning", "door_close", "explosive", "explosive_2", "explosive_3", "gold",
                          "heal", "key_board", "lightning_shoots", "lose", "win", "machine_shoots", "strong_shoots",
                          "megan_skill", "raphen_skill", "rescued_loading", "rescued_1", "rescued_2", "star_super",
                          "click_fail", "reset_skillPoint_hero", "select_hero", "star", "upgrade_level_hero",
                          "upgrade_skill_hero", "saw_hit"};
  // A key must be known twice: in AudioManager's packs, which also say whether it loops, and among
  // the clips the engine has loaded. Sounds play once, music loops.
  for (const char* key : sounds) {
    SCOPED_TRACE(key);
    const AudioPackClip* pack = AudioManager::Instance()->FindPack(key);
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->loop);
    EXPECT_TRUE(audio->clips().Has(key));
  }
  for (const char* key : {"loadStart_soundTrack", "menu_soundTrack", "game_soundTrack_boss"}) {
    SCOPED_TRACE(key);
    const AudioPackClip* pack = AudioManager::Instance()->FindPack(key);
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->loop);
    EXPECT_TRUE(audio->clips().Has(key));
  }
}

TEST_F(StartupTest, ALinkNoBrowserCanOpenIsNamedToThePlayer) {
  for (const bool browser : {true, false}) {
    SCOPED_TRACE(browser);
    engine::DesktopDeviceSettings d;
    d.idFile = dataDir_ + "/device-id";
    // Records the address and answers whether a browser took it. That answer is the only
    // difference between the two passes.
    d.urlOpener = [&](const std::string& url) {
      opened.push_back(url);
      return browser;
    };
    ServiceManager::UseDevice(std::make_shared<engine::DesktopDevice>(d));
    opened.clear();
    Boot();
    eng().FindObjectOfType<GameStart_Controller>()->MoreGame();
    Frame();
    ASSERT_EQ(opened, std::vector<std::string>{Link::linkCrossGame()});
    ASSERT_EQ(Popup_UIs::IsPopupOpening("NoticePopup"), !browser);
    // The pass with a browser ends here, since the OpenPopup below would open the notice that must
    // stay closed.
    if (browser) continue;
    const std::string text = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup")->describeText->text();
    EXPECT_NE(text.find(Link::linkCrossGame()), std::string::npos) << text;
    EXPECT_EQ(text.find("Have no key"), std::string::npos) << text;
  }
}
