// The pause board (title by mode, talents rebuilt at each showing, quit by
// mode), its settings toggles, and the online summaries with the post's result.
#include <gtest/gtest.h>

#include <string>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>
#include <engine/services/CloudPath.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>

#include "GamePlay/Boards/BoardSummaryArena.h"
#include "GamePlay/Boards/BoardSummaryNormalTournament.h"
#include "GamePlay/Boards/BoardSummaryTalent.h"
#include "GamePlay/Boards/TalentStar.h"
#include "GamePlay/Boards/TalentSummaryElement.h"
#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/StageOnline.h"
#include "GamePlay/UIs/InGameSettings.h"
#include "GamePlay/UIs/UISide.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/SavePrefs/EncodingData.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/GamePlay/StageBoardFixture.h"

using engine::GameObject;

namespace {

// Starts real stages in different modes and drives the pause board, its settings and the online
// summaries as a player would. StartPause opens the stage and finds the board while it is still
// hidden; PressPause then shows it through the stage's own button. From there Resume, Quit and
// EndGame lead back to the run, to the menu or to a summary, and the tests read the texts and
// notices shown. The run's values are static, as are the saved settings, so tests set them
// directly before the step that shows them.
class PauseBoardsTest : public gametest::StageBoardFixture {
 public:
  void StartPause(const Options& o) {
    Start(o);
    // True includes inactive objects, which is needed because the board is hidden until the pause.
    pause = eng().FindObjectOfType<BoardSummaryTalent>(true);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(pause, nullptr);
  }
  void StartPause() { StartPause(Options{}); }
  void PressPause() {
    GameObject* button = GameObject::Find("ButtonPause");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::ui::Button>()->Press();
  }
  // Takes the first talent that is not a consumable and is open to any hero or to the one in play,
  // so that it can be added to this run; magnetic is the fallback.
  TalentID ATalent() const {
    for (const auto& r : ResourcesData::GetTalentDatabases())
      if (!r->consume && (r->heroID == HeroID::none || r->heroID == heroID)) return r->talentID;
    return TalentID::magnetic;
  }
  static int StarsShown(GameObject* row) {
    int n = 0;
    // Hidden stars stay in the list, so the active ones are counted, not the list's length.
    for (auto& s : row->GetComponent<TalentSummaryElement>()->star->stars) n += s->activeSelf() ? 1 : 0;
    return n;
  }
  BoardSummaryTalent* pause = nullptr;
};

TEST_F(PauseBoardsTest, TheTitleNamesTheStageAndLevelInNormalModeAndPauseElsewhere) {
  StartPause();
  struct Case {
    GameMode mode;
    int stage;
    GameLevel level;
    const char* title;
  } cases[] = {{GameMode::normal, 7, GameLevel::hard, "Stage 7 (Hard)"},
               {GameMode::normal, 2, GameLevel::veryhard, "Stage 2 (Very hard)"},
               {GameMode::arena, 7, GameLevel::hard, "Pause"},
               {GameMode::tournament, 1, GameLevel::normal, "Pause"},
               {GameMode::tryHero, 3, GameLevel::normal, "Pause"}};
  // Setup is called directly on the same board after the mode changes, so it has to read the mode
  // afresh. Outside normal mode the stage and level must not show in the title.
  for (const Case& c : cases) {
    GameSetup::gameMode = c.mode;
    GameSetup::stageSelected = c.stage;
    GameSetup::gameLevel = c.level;
    pause->Setup();
    EXPECT_EQ(pause->titleText->text(), c.title);
  }
}

TEST_F(PauseBoardsTest, TheHudButtonPausesAndTheListIsRebuiltAtEachShowing) {
  StartPause();
  PressPause();
  ASSERT_TRUE(IsOpen("BoardSummaryTalent"));
  // The pause works by stopping game time, and Resume has to set it back to 1.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(pause->itemObjs.empty()) << "no talent yet";
  pause->Resume();
  EXPECT_FALSE(IsOpen("BoardSummaryTalent"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  const TalentID id = ATalent();
  // The same talent twice gives one row with two stars, not two rows.
  GamePlay_Data::AddTalent(id);
  GamePlay_Data::AddTalent(id);
  PressPause();
  ASSERT_EQ(pause->itemObjs.size(), 1u);
  EXPECT_EQ(StarsShown(pause->itemObjs[0].get()), 2);
  // Covered and shown again by another board: rebuilt, not doubled.
  controller->OpenBoard("BoardShop");
  controller->CloseBoard("BoardShop");
  EXPECT_EQ(pause->itemObjs.size(), 1u);
}

TEST_F(PauseBoardsTest, QuitLeavesANormalRunForTheMenuWithoutAResult) {
  StartPause();
  // This is the saved total; the 50 set next belong to the run and would be added to it by a
  // result.
  const int gold = GameDatas::Gold();
  GamePlay_Data::Gold(50);
  PressPause();
  pause->Quit();
  // Quitting a normal run goes straight to the menu: no defeat board opens and the run is not
  // marked as ended.
  EXPECT_FALSE(IsOpen("BoardDefeat"));
  EXPECT_FALSE(controller->endGame);
  ASSERT_TRUE(RunUntilScene("GameMenu"));
  EXPECT_EQ(GameDatas::Gold(), gold) << "no result: the run's gold is not added";
}

TEST_F(PauseBoardsTest, QuitEndsAnArenaRunAsADefeatAndItsSummarySaysWhetherItWasRecorded) {
  Options o;
  o.mode = GameMode::arena;
  StartPause(o);
  struct Case {
    bool posted;
  } cases[] = {{false}, {true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posted);
    // The replacement answers within the call, so the summary can be checked right after Quit
    // without running a frame.
    StageOnline::postArena = [&c](const StageOnline::ArenaRun&, StageOnline::Done done) { done(c.posted); };
    GamePlay_Data::CountEnemiesKilled(12);
    GamePlay_Data::Gold(30);
    // 3725 s is 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 01:02:05.
    GamePlay_Data::TimeGame(TimeSpan::FromSeconds(3725));
    PressPause();
    pause->Quit();
    EXPECT_TRUE(controller->endGame);
    ASSERT_TRUE(IsOpen("BoardSummaryArena"));
    auto* summary = eng().FindObjectOfType<BoardSummaryArena>(true);
    EXPECT_EQ(summary->timeText->text(), "Time: 01:02:05");
    EXPECT_EQ(summary->countKillText->text(), "Enemies killed: 12");
    EXPECT_EQ(summary->goldText->text(), "Gold earned: 30");
    // The failed post comes first, so the second round also proves that a notice once shown is
    // hidden again.
    EXPECT_EQ(summary->noticeText->gameObject()->activeSelf(), !c.posted);
    if (!c.posted) {
      EXPECT_EQ(summary->noticeText->text(), "Cannot connect to the server.");
    }
    // Both rounds use the same stage, so the board and the end flag are cleared for the next one.
    Board_UIs::Instance()->CloseBoard();
    controller->endGame = false;
  }
}

TEST_F(PauseBoardsTest, TheTournamentSummaryShowsTheRecordSentAndAFailedUpload) {
  Options o;
  o.mode = GameMode::tournament;
  StartPause(o);
  Board_UIs::Instance()->CloseBoard();  // the hostage notice
  GamePlay_Data::CountRescuedTournament(4);
  GamePlay_Data::Gold(15);
  GamePlay_Data::TimeGame(TimeSpan::FromSeconds(59));
  controller->EndGame(true);  // nothing installed: the upload fails at once
  ASSERT_TRUE(IsOpen("BoardSummaryNormalTournament"));
  auto* summary = eng().FindObjectOfType<BoardSummaryNormalTournament>(true);
  EXPECT_EQ(summary->timeText->text(), "Time: 00:00:59");
  EXPECT_EQ(summary->countRescuedText->text(), "Hostages rescued: 4");
  EXPECT_EQ(summary->goldText->text(), "Gold earned: 15");
  EXPECT_TRUE(summary->noticeText->gameObject()->activeSelf());
  // Continue on the summary is what leaves the stage for the menu.
  summary->Continue();
  EXPECT_TRUE(RunUntilScene("GameMenu"));
}

TEST_F(PauseBoardsTest, ASignedInTournamentRunIsUploadedOrTheSummarySaysAtOnceThatItWasNot) {
  Options o;
  o.mode = GameMode::tournament;
  StartPause(o);
  Board_UIs::Instance()->CloseBoard();  // the hostage notice
  // The database and the service must exist before signing in, and a few frames let the sign-in
  // finish; the assertion below makes sure the upload is tried as a signed-in user.
  RealtimeDatabaseManager::Init();
  ServiceManager::CreateInstance();
  games->Authenticate();
  Frames(3);
  ASSERT_TRUE(ServiceManager::IsSignInService());
  struct Case {
    const char* what;
    bool online;
  } cases[] = {{"offline: no wait behind the busy overlay", false}, {"online: recorded", true}};
  // Offline has to come first: a record stored by the online round would still be there and break
  // the check that a failed upload leaves none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    device->SetInternetReachable(c.online);
    GamePlay_Data::CountRescuedTournament(c.online ? 7 : 3);
    GamePlay_Data::TimeGame(TimeSpan::FromSeconds(200));
    controller->EndGame(false);
    // The online upload needs frames to finish, so the test waits, up to 200 of them. Offline no
    // frame is run, which proves that the summary opens inside EndGame.
    if (c.online) for (int i = 0; i < 200 && !IsOpen("BoardSummaryNormalTournament"); ++i) Frame();
    ASSERT_TRUE(IsOpen("BoardSummaryNormalTournament")) << "offline it opens within the call";
    auto* summary = eng().FindObjectOfType<BoardSummaryNormalTournament>(true);
    EXPECT_EQ(summary->noticeText->gameObject()->activeSelf(), !c.online);
    if (!c.online) {
      EXPECT_EQ(summary->noticeText->text(), "Cannot connect to the server.");
    }
    // Looks into the stored data itself, under the signed-in user's id, instead of trusting what
    // the summary says.
    const auto stored = tree->Data().Get(
        engine::CloudPath::Parse("Tournament/normal/playerDatas/" + ServiceManager::GetUser().id).value());
    EXPECT_EQ(stored.has_value(), c.online);
    if (stored) {
      EXPECT_EQ(stored->at("countRescued"), 7);
    }
    Board_UIs::Instance()->CloseBoard();
    controller->endGame = false;
  }
}

TEST_F(PauseBoardsTest, TogglesShowTheSavedValuesSaveNothingAtStartAndSaveEachChange) {
  // Set before the stage starts, so that the toggles have saved values to show; voice and screen
  // vibration are left unsaved and must come up on.
  GameDatas::IsVibration(false);
  GameDatas::uiGamePlayAnchorLeft(true);
  StartPause();
  int anchorPosts = 0;
  // Listening starts before the board opens, so a toggle that announced its initial value would be
  // counted.
  EventDispatcher::AddEvent(EventID::UIGamePlayAnchorChanged, [&](const std::any&) { ++anchorPosts; });
  PressPause();
  auto* settings = eng().FindObjectOfType<InGameSettings>(true);
  ASSERT_NE(settings, nullptr);
  Frame();
  EXPECT_TRUE(settings->left->isOn());
  EXPECT_FALSE(settings->right->isOn());
  EXPECT_FALSE(settings->vibration->isOn());
  EXPECT_TRUE(settings->screenVibration->isOn());
  EXPECT_TRUE(settings->voice->isOn());
  EXPECT_EQ(anchorPosts, 0) << "the initial values fire no handler";
  // Keys are stored encoded, so the lookup has to encode the name too. The getters alone would not
  // tell a default from a saved value.
  EXPECT_FALSE(SavePrefs::Store().Has(EncodingData::Encode("IsVoice"))) << "nothing saved at start";
  EXPECT_FALSE(SavePrefs::Store().Has(EncodingData::Encode("IsScreenVibration")));

  struct Case {
    engine::ui::Toggle* toggle;
    bool value;
    bool (*saved)();
  } cases[] = {{settings->voice, false, [] { return GameDatas::IsVoice(); }},
               {settings->screenVibration, false, [] { return GameDatas::IsScreenVibration(); }},
               {settings->vibration, true, [] { return GameDatas::IsVibration(); }},
               {settings->voice, true, [] { return GameDatas::IsVoice(); }}};
  // Reads the setting back after each change. Voice is switched off and later on again, so both
  // directions are covered.
  for (const Case& c : cases) {
    c.toggle->isOn(c.value);
    EXPECT_EQ(c.saved(), c.value);
  }
  EXPECT_TRUE(SavePrefs::Store().Has(EncodingData::Encode("IsVoice")));

  // The corner moves the stage's corner elements at once, while paused.
  UISide* side = eng().FindObjectOfType<UISide>(true);
  ASSERT_NE(side, nullptr);
  const float before = side->transform()->position().x;
  settings->right->isOn(true);
  EXPECT_FALSE(GameDatas::uiGamePlayAnchorLeft());
  EXPECT_FALSE(settings->left->isOn()) << "grouped: one corner is on";
  // Two toggles change, right on and left off, yet the corner change is announced once.
  EXPECT_EQ(anchorPosts, 1);
  EXPECT_NE(side->transform()->position().x, before);
  settings->left->isOn(true);
  EXPECT_TRUE(GameDatas::uiGamePlayAnchorLeft());
  // Going back to the left corner restores the old place, so repeated switching does not make the
  // elements drift.
  EXPECT_NEAR(side->transform()->position().x, before, 1e-3f);
}

TEST_F(PauseBoardsTest, TheShakeSettingIsObeyedAtOnce) {
  StartPause();
  auto* shake = eng().FindObjectOfType<CameraVibrate>(true);
  ASSERT_NE(shake, nullptr);
  GameDatas::IsScreenVibration(false);
  // The setting is checked at the call: while it is off no shake begins, and after it is turned on
  // the same call starts one without reloading the stage.
  CameraVibrate::Vibrate(0.5f);
  EXPECT_FALSE(shake->vibrating);
  GameDatas::IsScreenVibration(true);
  CameraVibrate::Vibrate(0.5f);
  EXPECT_TRUE(shake->vibrating);
}

}  // namespace
