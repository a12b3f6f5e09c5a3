// The stage HUD on the real stage scene: levels gained turned into talent
// boards (one after the other, after the hero's skill, not in auto-play nor
// after the end), the stage clock by mode, the very-hard rescue goal, the
// extra-talent video, the corner switch and the auto-play button.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <engine/core/Random.h>
#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/scene/GameObject.h>
#include <engine/services/IRemoteConfig.h>
#include <engine/ui/Label.h>
#include <engine/ui/RectTransform.h>
#include <nlohmann/json.hpp>

#include "GamePlay/Boards/BoardSelectTalent.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Skill.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Joystick/Joystick.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/ButtonAuto.h"
#include "GamePlay/UIs/ButtonVideoTalent.h"
#include "GamePlay/UIs/CountEnemiesCatcher.h"
#include "GamePlay/UIs/CountHostageCatcher.h"
#include "GamePlay/UIs/GoldCatcher.h"
#include "GamePlay/UIs/CountHostageVeryHardCatcher.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "GamePlay/UIs/TimeGameCatcher.h"
#include "GamePlay/UIs/UISide.h"
#include "Scenes/GamePlayScene.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/Others/TimeGame.h"
#include "Templates/StageTemplates.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameSceneFixture.h"

using engine::Vector2;

namespace {

using gametest::FixedRemoteConfig;

// Loads the real stage scene for each case, writes run data or flips controller flags, and reads
// what the HUD shows. Labels and bars are mostly read right after the write, without a frame
// between, so they must follow the data at once. Talent boards open from a routine that polls, so
// those tests run a few frames before they look. Start() has to come first in each test, as it
// fills the board and controller pointers and quiets the stage, and a second Start() in a test
// replaces both.
class HudTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    if (!eng().GetSystem<engine::InputSystem>()) eng().AddSystem<engine::InputSystem>();
  }
  // The input state is static and would outlive the test, so a touch still held is cleared before
  // the scene goes.
  void TearDown() override {
    engine::Input::Reset();
    GameSceneFixture::TearDown();
  }

  // Loads a stage and runs its first frame. The hero cannot die, its weapons
  // are put away and no further enemies come, so that no kill drops a diamond:
  // the level is the test's alone.
  void Start(int stage = 1, GameMode mode = GameMode::normal, GameLevel level = GameLevel::normal) {
    // A fixed seed makes whatever the stage draws at random the same on each run.
    engine::Random::InitState(5);
    LoadStage(stage, mode, level);
    if (HasFatalFailure()) return;
    // The first frame runs before the hero, the spawner and the board are looked up.
    Frame();
    ASSERT_NE(GamePlay_LoadCharacter::Instance(), nullptr);
    engine::GameObject* hero = GamePlay_LoadCharacter::Instance()->hero();
    ASSERT_NE(hero, nullptr);
    auto* data = hero->GetComponent<Hero_Data>();
    data->maxHp = data->hp = 1e12f;
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    ASSERT_NE(GamePlay_SpawnEnemies::Instance(), nullptr);
    GamePlay_SpawnEnemies::Instance()->gameObject()->SetActive(false);
    board = eng().FindObjectOfType<BoardSelectTalent>(true);
    ASSERT_NE(board, nullptr);
    controller = GamePlay_Controller::Instance();
    ASSERT_NE(controller, nullptr);
  }
  static bool BoardOpen() { return Board_UIs::Instance()->IsBoardOpening("BoardSelectTalent"); }
  void CloseBoard() { controller->CloseBoard("BoardSelectTalent"); }
  template <class T>
  T* Find() {
    // ASSERT needs a function that returns nothing, so a miss is recorded with EXPECT and null
    // goes back to the caller.
    T* c = eng().FindObjectOfType<T>(true);
    EXPECT_NE(c, nullptr);
    return c;
  }
  // The experience that takes the run from its level up `levels` levels at once.
  static int ExpForLevels(int levels) {
    // Starts at 1 to end one point above the sum of the levels' needs, then takes off what the run
    // already has. With needs of 10 and 15 and 4 points in hand it gives 1 + 10 + 15 - 4 = 22,
    // which brings the run to 26.
    int exp = 1;
    for (int i = 0; i < levels; ++i) exp += GamePlay_Data::GetExpForLevel(GamePlay_Data::Level() + i);
    return exp - GamePlay_Data::Exp();
  }
  // Closes every talent board that comes, one after the other; how many came.
  int CloseAllBoards(int frames = 10) {
    int closed = 0;
    for (int i = 0; i < frames; ++i) {
      Frame();
      if (BoardOpen()) {
        CloseBoard();
        ++closed;
        // Each board restarts the wait, so the loop ends only after a quiet stretch. With 10
        // frames, the loop's own step makes this 1, and nine more frames without a board finish
        // it.
        i = 0;
      }
    }
    return closed;
  }

  BoardSelectTalent* board = nullptr;
  GamePlay_Controller* controller = nullptr;
};

TEST_F(HudTest, OneCarryOverOfTwoLevelsOpensTheBoardTwiceTheSecondAfterTheFirstClosed) {
  Start();
  GamePlay_Data::Level(3);
  EXPECT_EQ(CloseAllBoards(), 2) << "levels 2 and 3";
  ASSERT_EQ(board->countPop, 2);
  EXPECT_EQ(Find<ExpCatcher>()->levelText->text(), "3");

  // Both levels come from a single write of the experience, unlike the direct level write above,
  // so this covers the carry-over from one level into the next.
  GamePlay_Data::Exp(GamePlay_Data::Exp() + ExpForLevels(2));
  ASSERT_EQ(GamePlay_Data::Level(), 5);
  EXPECT_EQ(Find<ExpCatcher>()->levelText->text(), "5");
  Frames(3);
  EXPECT_TRUE(BoardOpen());
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
  EXPECT_EQ(board->countPop, 3);
  Frames(30);  // the stage is paused, the routine still polls: the second waits
  EXPECT_EQ(board->countPop, 3);
  CloseBoard();
  // Closing lets the waiting routine go on, and it needs frames to notice that the board is gone.
  Frames(2);
  EXPECT_TRUE(BoardOpen()) << "the second board follows in the next frames";
  EXPECT_EQ(board->countPop, 4);
  CloseBoard();
  EXPECT_EQ(CloseAllBoards(), 0) << "no third";
  EXPECT_EQ(board->countPop, 4);
  // The pause must be lifted only once the last board due has closed, or the stage would stay
  // frozen.
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
}

TEST_F(HudTest, TheExperienceBarShowsTheShareOfTheLevel) {
  Start();
  auto* exp = Find<ExpCatcher>();
  const int need = GamePlay_Data::GetExpForLevel(1);
  // With a need above 3 the quarter below is at least 1, so the bar has something to show.
  ASSERT_GT(need, 3);
  // Switched off first, so that finding it on afterwards proves the experience write lit it.
  exp->highlightObj->SetActive(false);
  GamePlay_Data::Exp(need / 4);
  // The quarter is a whole-number division, so the share is built from the same rounded value: a
  // need of 10 gives 2 points and a share of 0.2, not 0.25.
  const float share = static_cast<float>(need / 4) / static_cast<float>(need);
  EXPECT_FLOAT_EQ(exp->expBar->fillAmount(), share);
  EXPECT_FLOAT_EQ(exp->lightBar->fillAmount(), share);
  EXPECT_TRUE(exp->highlightObj->activeSelf());
}

TEST_F(HudTest, ALevelGainedDuringTheHerosSkillOpensTheBoardWhenTheSkillEnds) {
  Start();
  auto* skill = GamePlay_LoadCharacter::Instance()->hero()->GetComponentInChildren<Hero_Skill>(true);
  ASSERT_NE(skill, nullptr);
  skill->IsSkilling(true);
  GamePlay_Data::Level(2);
  // Twenty frames are far more than an open board needs elsewhere, so the level is held back and
  // not just late. It must also not be lost, as the board has to come once the skill ends.
  Frames(20);
  EXPECT_FALSE(BoardOpen());
  EXPECT_EQ(board->countPop, 0);
  skill->IsSkilling(false);
  Frames(3);
  EXPECT_TRUE(BoardOpen());
  EXPECT_EQ(board->countPop, 1);
}

TEST_F(HudTest, LevelsGainedInAutoPlayAreOfferedAtTheNextLevelAfterwards) {
  Start();
  controller->autoControl = true;
  GamePlay_Data::Level(2);
  // Two levels pile up unseen here. They stay owed through the switch back to manual play and are
  // paid out together with level 4, which makes three boards.
  GamePlay_Data::Level(3);
  Frames(10);
  EXPECT_FALSE(BoardOpen());
  EXPECT_EQ(board->countPop, 0);
  EXPECT_EQ(Find<ExpCatcher>()->levelText->text(), "3") << "the label still follows";

  controller->autoControl = false;
  Frames(10);
  EXPECT_EQ(board->countPop, 0) << "switching auto-play off alone opens nothing";
  GamePlay_Data::Level(4);
  EXPECT_EQ(CloseAllBoards(), 3) << "levels 2, 3 and 4";
  // With the backlog cleared, one level is worth one board again.
  GamePlay_Data::Level(5);
  EXPECT_EQ(CloseAllBoards(), 1);
}

TEST_F(HudTest, NoBoardOpensOnceTheStageHasEnded) {
  Start();
  GamePlay_Data::Level(3);  // two boards due
  Frames(3);
  ASSERT_TRUE(BoardOpen());
  // The end is set while the first board is open and the second is still owed, so closing the
  // first tests the waiting one and level 4 tests a new one.
  controller->endGame = true;
  CloseBoard();
  GamePlay_Data::Level(4);
  Frames(10);
  EXPECT_FALSE(BoardOpen()) << "neither the one still due nor a new one";
  EXPECT_EQ(board->countPop, 1);
}

TEST_F(HudTest, TheClockCountsDownInNormalStagesAndShowsPlayedTimeElsewhere) {
  // A row uses just one of its two times: secondsFromEnd in normal mode, played in the others. The
  // boss flag replaces the clock in normal mode only, as the tournament row has it set and still
  // shows the time.
  struct Case {
    GameMode mode;
    bool boss;
    int secondsFromEnd;  // normal: the clock is set this far before the waves' end
    int played;          // other modes: the clock is set to this
    const char* shown;
  } cases[] = {
      {GameMode::normal, false, 65, 0, "01:05"},
      {GameMode::normal, true, 65, 0, "Boss"},
      {GameMode::normal, false, 0, 0, "00:00"},
      {GameMode::normal, false, -40, 0, "00:00"},
      {GameMode::arena, false, 0, 125, "00:02:05"},
      {GameMode::tournament, true, 0, 3725, "01:02:05"},
      {GameMode::tryHero, false, 0, 59, "00:00:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Start(1, c.mode);
    GamePlay_SpawnEnemies* waves = GamePlay_SpawnEnemies::Instance();
    auto* clock = Find<TimeGameCatcher>();
    waves->bossAction = c.boss;
    const double total = static_cast<double>(waves->WaveDuration()) * waves->MaxWave();
    // Keeps the clock from being set below zero by the rows that start 65 s before the end.
    ASSERT_GT(total, 65.0);
    // A negative secondsFromEnd puts the clock past the end: -40 gives total + 40, and the label
    // must stay at 00:00. Elsewhere the value is the time played, so 3725 s is 1 h, 2 min and 5 s.
    const double at = c.mode == GameMode::normal ? total - c.secondsFromEnd : c.played;
    GamePlay_Data::TimeGame(TimeSpan::FromSeconds(at));
    EXPECT_EQ(clock->timeText->text(), c.shown);
  }
}

TEST_F(HudTest, TheClockStandsOnceTheStageHasEnded) {
  Start();
  auto* clock = Find<TimeGameCatcher>();
  GamePlay_SpawnEnemies* waves = GamePlay_SpawnEnemies::Instance();
  const double total = static_cast<double>(waves->WaveDuration()) * waves->MaxWave();
  GamePlay_Data::TimeGame(TimeSpan::FromSeconds(total - 30));
  ASSERT_EQ(clock->timeText->text(), "00:30");
  controller->endGame = true;
  // A clock still running would show 00:20 after this write.
  GamePlay_Data::TimeGame(TimeSpan::FromSeconds(total - 20));
  EXPECT_EQ(clock->timeText->text(), "00:30");
}

TEST_F(HudTest, TheCountersFollowTheRunData) {
  Start(1, GameMode::tournament);
  auto* gold = Find<GoldCatcher>();
  auto* kills = Find<CountEnemiesCatcher>();
  auto* hostages = Find<CountHostageCatcher>();
  EXPECT_TRUE(hostages->gameObject()->activeSelf()) << "the tournament's hostage run";
  EXPECT_FALSE(Find<CountHostageVeryHardCatcher>()->gameObject()->activeSelf());
  // The three counters get different values, such as 7, 8 and 9, so a label tied to the wrong
  // counter shows up. The closing 0 checks that the labels also go down.
  for (int v : {7, 1250, 0}) {
    GamePlay_Data::Gold(v);
    GamePlay_Data::CountEnemiesKilled(v + 1);
    GamePlay_Data::CountRescuedTournament(v + 2);
    EXPECT_EQ(gold->goldText->text(), std::to_string(v));
    EXPECT_EQ(kills->countEnemiesText->text(), std::to_string(v + 1));
    EXPECT_EQ(hostages->countText->text(), std::to_string(v + 2));
  }
  Start(1);
  EXPECT_FALSE(Find<CountHostageCatcher>()->gameObject()->activeSelf()) << "no hostages in a normal stage";
}

TEST_F(HudTest, TheVeryHardRescueGoalCountsUpToItsMaximumAndMarksIt) {
  RemoteConfigClient::Use(
      std::make_shared<FixedRemoteConfig>(std::map<std::string, nlohmann::json>{{"type_very_hard_mode", 2}}));
  // The goal and the remote switch are set before Start(), because the label must already read 0/6
  // after the first frame.
  GameSetup::maxRescuedVeryHardMode = 6;
  Start(1, GameMode::normal, GameLevel::veryhard);
  auto* goal = Find<CountHostageVeryHardCatcher>();
  ASSERT_TRUE(goal->gameObject()->activeSelf());
  EXPECT_EQ(goal->countText->text(), "0/6") << "written when the stage starts";
  EXPECT_FALSE(goal->completeObj->activeSelf());
  struct Case {
    int rescued;
    const char* shown;
    bool complete;
  } cases[] = {{5, "5/6", false}, {6, "6/6", true}, {7, "6/6", true}, {2, "2/6", false}};
  // The order matters: 7 comes after the goal is reached and must stay at 6/6, and 2 comes last to
  // show that the mark goes off again when the count falls.
  for (const Case& c : cases) {
    GamePlay_Data::CountRescuedTournament(c.rescued);
    EXPECT_EQ(goal->countText->text(), c.shown) << c.rescued;
    EXPECT_EQ(goal->completeObj->activeSelf(), c.complete) << c.rescued;
  }
}

TEST_F(HudTest, TheRescueGoalIsHiddenOutsideVeryHardRuns) {
  RemoteConfigClient::Use(
      std::make_shared<FixedRemoteConfig>(std::map<std::string, nlohmann::json>{{"type_very_hard_mode", 2}}));
  // The switch is the same as in the very hard run, so the level alone hides the goal.
  Start(1, GameMode::normal, GameLevel::hard);
  EXPECT_FALSE(Find<CountHostageVeryHardCatcher>()->gameObject()->activeSelf());
}

TEST_F(HudTest, TheVideoTalentButtonShowsFromStageThreeAndInEveryOtherMode) {
  struct Case {
    int stage;
    GameMode mode;
    bool shown;
  } cases[] = {{1, GameMode::normal, false},
               {2, GameMode::normal, false},
               {3, GameMode::normal, true},
               {1, GameMode::arena, true},
               {1, GameMode::tryHero, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Start(c.stage, c.mode);
    auto* video = Find<ButtonVideoTalent>();
    EXPECT_EQ(video->gameObject()->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(video->countText->text(), "10/10");
    }
  }
}

TEST_F(HudTest, ACompletedVideoOpensTheBoardAndCountsAFailedOneNothing) {
  // Stage 3 is the first normal stage that shows the button.
  Start(3);
  auto* video = Find<ButtonVideoTalent>();
  // No advert can be shown: the video never completes.
  GameDatas::RemoveAdsForever(false);
  video->WatchVideo();
  Frames(2);
  EXPECT_EQ(video->count, 0);
  EXPECT_EQ(video->countText->text(), "10/10");
  EXPECT_FALSE(BoardOpen());

  // With adverts removed a rewarded video completes at once.
  GameDatas::RemoveAdsForever(true);
  video->WatchVideo();
  // No frame runs after WatchVideo(), so the count, the label and the board must all change within
  // the call.
  EXPECT_EQ(video->count, 1);
  EXPECT_EQ(video->countText->text(), "9/10");
  EXPECT_TRUE(BoardOpen());
  EXPECT_EQ(board->countPop, 1);
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
  CloseBoard();

  // Starts at 1 because one video is already used; the nine here use up the ten.
  for (int i = 1; i < 10; ++i) {
    video->WatchVideo();
    CloseBoard();
  }
  EXPECT_EQ(video->countText->text(), "0/10");
  video->WatchVideo();  // the tenth was the last
  // One more call after the tenth must change nothing: the count and the number of boards stay at
  // 10 and no board opens.
  EXPECT_EQ(video->count, 10);
  EXPECT_EQ(board->countPop, 10);
  EXPECT_FALSE(BoardOpen());
  EXPECT_TRUE(video->gameObject()->activeSelf()) << "it stays visible";
}

TEST_F(HudTest, TheLeftHandOptionMovesEveryCornerElementAtOnce) {
  Start();
  // A second element of the other kind beside the scene's own.
  auto* other = engine::GameObject::Create("OtherSide", Find<UISide>()->transform()->parent());
  other->AddComponent<engine::ui::RectTransform>();
  // Set before the first frame, so this element starts out as the opposite of the scene's own.
  other->AddComponent<UISide>()->rightAwake = false;
  Frame();
  std::vector<UISide*> sides = eng().FindObjectsOfType<UISide>(true);
  ASSERT_EQ(sides.size(), 2u);
  // Tells whether an element sits in the lower left corner, and checks its placement on the way.
  // Anchors and pivot must be one point, and the 35 units always lead inwards: positive from the
  // left edge, negative from the right.
  auto corner = [](UISide* s) {
    auto* r = s->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(r->anchorMin(), r->anchorMax());
    EXPECT_EQ(r->anchorMin(), r->pivot());
    const bool left = r->anchorMin() == Vector2(0, 0);
    EXPECT_EQ(r->anchoredPosition(), left ? Vector2(35, UISide::kHeight) : Vector2(-35, UISide::kHeight));
    if (!left) {
      EXPECT_EQ(r->anchorMin(), Vector2(1, 0));
    }
    return left;
  };
  // The last value returns to the first, so the elements must also move back.
  for (bool optionLeft : {false, true, false}) {
    SCOPED_TRACE(optionLeft);
    GameDatas::uiGamePlayAnchorLeft(optionLeft);
    // An element with rightAwake set goes left when the option is on, and one without it goes left
    // when the option is off, so the two always take opposite corners.
    for (UISide* s : sides) EXPECT_EQ(corner(s), optionLeft == s->rightAwake) << s->gameObject()->name();
  }
}

TEST_F(HudTest, AutoPlayGivesWayWhenTheJoystickIsPushedPastItsThreshold) {
  Start();
  auto* button = Find<ButtonAuto>();
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "only test builds show it";
  EXPECT_FALSE(button->Active());
  button->gameObject()->SetActive(true);  // as a test build shows it
  button->Change();
  ASSERT_TRUE(button->Active());
  EXPECT_TRUE(controller->autoControl);

  Joystick* stick = Joystick::Instance();
  ASSERT_NE(stick, nullptr);
  // The screen-to-stick scale, from a short drag.
  const Vector2 down{300, 400};
  engine::Input::InjectTouchDown(1, down);
  Frame();
  engine::Input::InjectTouchMove(1, down + Vector2{10, 0});
  Frame();
  // Stick units per pixel, used to turn a wanted push into a drag. If 10 pixels gave 0.1, the
  // scale would be 0.01 and a push of 0.45 would need 45 pixels. The drag has to be short, as one
  // that reached the stick's limit would give too small a scale.
  const float perPixel = stick->directionReal().magnitude() / 10.0f;
  ASSERT_GT(perPixel, 0.0f);
  engine::Input::InjectTouchMove(1, down + Vector2{0.45f / perPixel, 0});
  Frames(3);
  // Confirms that the scale holds at this length, so that the checks below are about the push they
  // name. The pushes of 0.45 and 0.75 lie on either side of the threshold without fixing its exact
  // value.
  ASSERT_NEAR(stick->directionReal().magnitude(), 0.45f, 0.02f);
  EXPECT_TRUE(button->Active()) << "a light push keeps auto-play";
  EXPECT_TRUE(controller->autoControl);
  engine::Input::InjectTouchMove(1, down + Vector2{0.75f / perPixel, 0});
  Frames(3);
  ASSERT_NEAR(stick->directionReal().magnitude(), 0.75f, 0.02f);
  EXPECT_FALSE(button->Active());
  EXPECT_FALSE(controller->autoControl);
  // The finger is lifted and a frame run before auto-play is switched on again, so the strong push
  // is over by then.
  engine::Input::InjectTouchUp(1, down);
  Frame();
  button->Change();
  EXPECT_TRUE(controller->autoControl) << "the button switches it on again";
}

}  // namespace
