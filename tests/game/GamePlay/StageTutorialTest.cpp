// The first normal stage's lessons on a headless stage driven by synthetic
// touches: the stick hidden at first, the hero's speech with the hand until
// the first drag, the boss speech, the skill freezes at 94 s and in the first
// boss fight (only with a charge loaded), leaving the stage mid-freeze, and
// the hand's loop in real time.
#include <gtest/gtest.h>

#include <engine/core/Time.h>
#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>

#include "GamePlay/Boards/BoardCharacterTalking.h"
#include "GamePlay/Joystick/Joystick.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/GamePlayTutorial_Stage.h"
#include "Scripts/Others/Hand.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/TextRuner.h"
#include "Scripts/Others/TimeGame.h"
#include "game/GamePlay/StageBoardFixture.h"

using engine::GameObject;
using engine::Vector2;

namespace {

class StageTutorialTest : public gametest::StageBoardFixture {
 public:
  void SetUp() override {
    StageBoardFixture::SetUp();
    stageLessons = true;
    if (!eng().GetSystem<engine::InputSystem>()) eng().AddSystem<engine::InputSystem>();
  }
  void TearDown() override {
    engine::Input::Reset();
    StageBoardFixture::TearDown();
  }
  void StartStage(int stage = 1, GameMode mode = GameMode::normal) {
    Options o;
    o.stage = stage;
    o.mode = mode;
    Start(o);
    tutorial = eng().FindObjectOfType<GamePlayTutorial_Stage>(true);
    ASSERT_NE(tutorial, nullptr);
    hand = tutorial->hand.get();
    skill = tutorial->buttonSkillHero->GetComponent<SkillLoader>();
    ASSERT_NE(skill, nullptr);
  }
  static Joystick* Stick() { return Joystick::Instance(); }
  // Game seconds at 1/60 s a frame (real time runs along).
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
  // A finger that goes down and drags to the right.
  void Drag() {
    engine::Input::InjectTouchDown(3, {300, 500});
    Frame();
    engine::Input::InjectTouchMove(3, {360, 500});
    Frame();
  }
  void Lift() {
    engine::Input::InjectTouchUp(3, {360, 500});
    Frame();
  }
  // Through the movement lesson: the speech, then a drag.
  void PassMovementLesson() {
    FramesUntil([] { return IsOpen("BoardHeroTalking"); }, 400);
    ASSERT_TRUE(IsOpen("BoardHeroTalking"));
    Drag();
    Lift();
    ASSERT_FALSE(IsOpen("BoardHeroTalking"));
  }
  static bool Lifted(GameObject* o) { return o->GetComponent<engine::ui::Canvas>() != nullptr; }

  GamePlayTutorial_Stage* tutorial = nullptr;
  Hand* hand = nullptr;
  SkillLoader* skill = nullptr;
};

TEST_F(StageTutorialTest, TheMovementLessonShowsTheSpeechAndTheHandUntilTheFirstDrag) {
  StartStage();
  EXPECT_FALSE(Stick()->gameObject()->activeSelf()) << "hidden for the first two seconds";
  Seconds(1.9);
  EXPECT_FALSE(Stick()->gameObject()->activeSelf());
  EXPECT_FALSE(IsOpen("BoardHeroTalking"));
  FramesUntil([] { return IsOpen("BoardHeroTalking"); }, 30);
  ASSERT_TRUE(IsOpen("BoardHeroTalking"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Stick()->gameObject()->activeSelf());
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_TRUE(hand->panel->activeSelf()) << "the dim shows with the hand";
  // The hand presses on the stick and slides up and to the right, in real time.
  const engine::Vector3 stick = Stick()->transform()->position();
  EXPECT_NEAR(hand->transform()->position().x, stick.x, 1e-3f);
  Frames(60);
  EXPECT_GT(hand->transform()->position().y, stick.y + 0.5f);
  auto* speech = eng().FindObjectOfType<BoardCharacterTalking>(true);
  Frames(400);
  EXPECT_EQ(speech->textRuner->textMesh->text(), language::LanguageManager::GetText("hero_talking"));
  EXPECT_TRUE(IsOpen("BoardHeroTalking")) << "only a drag closes it";

  Drag();
  EXPECT_FALSE(IsOpen("BoardHeroTalking"));
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  EXPECT_FALSE(hand->panel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Lift();
}

TEST_F(StageTutorialTest, TheSpeechWaitsForOtherBoardsAndTheBossSpeaksThreeSecondsIntoTheFight) {
  StartStage();
  controller->OpenBoard("BoardSummaryTalent");  // the player paused at once
  Frames(300);
  EXPECT_FALSE(IsOpen("BoardHeroTalking")) << "the stage stood still: two game seconds have not passed";
  controller->CloseBoard("BoardSummaryTalent");
  Seconds(2.0);
  controller->OpenBoard("BoardSummaryTalent");
  Frames(10);
  EXPECT_FALSE(IsOpen("BoardHeroTalking")) << "waits until no board is open";
  controller->CloseBoard("BoardSummaryTalent");
  Frames(2);
  ASSERT_TRUE(IsOpen("BoardHeroTalking"));
  Drag();
  Lift();

  GamePlay_SpawnEnemies::Instance()->bossAction = true;
  Seconds(2.9);
  EXPECT_FALSE(IsOpen("BoardBossTalking"));
  Seconds(0.2);
  EXPECT_TRUE(IsOpen("BoardBossTalking"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(StageTutorialTest, TheSkillLessonFreezesAt94SecondsAndInTheBossFightUntilTheSkillIsUsed) {
  StartStage();
  PassMovementLesson();
  const float played = engine::Time::time();
  skill->Quantity(1);
  FramesUntil([this] { return tutorial->freezing(); }, 100 * 60);
  ASSERT_TRUE(tutorial->freezing());
  EXPECT_NEAR(engine::Time::time() - played, 94.0f - 2.0f, 0.2f) << "94 s of play, two of them before the drag";
  EXPECT_EQ(TimeGame::TimeTutorial(), 0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Lifted(skill->gameObject()));
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_TRUE(hand->mirrored()) << "the skill button is on the right";
  // Boards opened and closed meanwhile do not lift the freeze.
  controller->OpenBoard("BoardSummaryTalent");
  controller->CloseBoard("BoardSummaryTalent");
  Frames(30);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  skill->Select();
  Frame();
  EXPECT_FALSE(tutorial->freezing());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  Frame();
  EXPECT_FALSE(Lifted(skill->gameObject()));

  // The second prompt: 10 s into the first boss fight, with a charge loaded.
  GamePlay_SpawnEnemies::Instance()->bossAction = true;
  skill->Quantity(1);
  // The boss speaks 3 s in and stops the stage until the player reads on.
  FramesUntil([] { return IsOpen("BoardBossTalking"); }, 300);
  ASSERT_TRUE(IsOpen("BoardBossTalking"));
  auto* boss = Board_UIs::Instance()->GetBoard("BoardBossTalking")->GetComponent<BoardCharacterTalking>();
  boss->Continue();
  boss->Continue();
  ASSERT_FALSE(IsOpen("BoardBossTalking"));
  Seconds(6.8);
  EXPECT_FALSE(tutorial->freezing());
  FramesUntil([this] { return tutorial->freezing(); }, 60);
  ASSERT_TRUE(tutorial->freezing());
  skill->Select();
  Frame();
  EXPECT_FALSE(tutorial->freezing());
  EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
}

TEST_F(StageTutorialTest, NoChargeLoadedMeansNoFreezeAndTheLessonEnds) {
  StartStage();
  PassMovementLesson();
  // The skill button's reload runs in game time: keep it empty throughout.
  skill->max = 0;
  skill->Quantity(0);
  Seconds(100);
  EXPECT_FALSE(tutorial->freezing());
  GamePlay_SpawnEnemies::Instance()->bossAction = true;
  skill->max = 1;
  skill->Quantity(1);
  Seconds(15);
  EXPECT_FALSE(tutorial->freezing()) << "the lesson ended at the first empty prompt";
  EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
}

TEST_F(StageTutorialTest, LeavingTheStageMidFreezeLeavesNoFrozenTimeBehind) {
  StartStage();
  PassMovementLesson();
  skill->Quantity(1);
  FramesUntil([this] { return tutorial->freezing(); }, 100 * 60);
  ASSERT_TRUE(tutorial->freezing());
  LoadingManager::LoadScene("GameMenu");
  ASSERT_TRUE(RunUntilScene("GameMenu"));
  EXPECT_EQ(TimeGame::TimeTutorial(), 1.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StageTutorialTest, OnlyTheFirstNormalStageHasLessons) {
  struct Case {
    int stage;
    GameMode mode;
  } cases[] = {{2, GameMode::normal}, {1, GameMode::arena}, {1, GameMode::tryHero}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    StartStage(c.stage, c.mode);
    Seconds(3);
    EXPECT_TRUE(Stick()->gameObject()->activeSelf());
    EXPECT_FALSE(IsOpen("BoardHeroTalking"));
  }
}

TEST_F(StageTutorialTest, TheHandLoopsInRealTimeAndMirrorsOnTheRight) {
  StartStage(2);
  const engine::Vector3 centre = hand->GetComponentInParent<engine::ui::Canvas>(true)->rootCanvas()->transform()->position();
  TimeGame::TimeScalePauseGame(0.0f);
  hand->Hint(centre, centre + engine::Vector3{2, 0, 0});
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_TRUE(hand->panel->activeSelf());
  // The press (0.35 s), then 2 units a second.
  Frames(21);
  const float start = hand->transform()->position().x - centre.x;
  Frames(30);
  EXPECT_NEAR(hand->transform()->position().x - centre.x - start, 1.0f, 0.1f) << "moves while the stage is paused";
  Frames(60);
  // Back at the start for the next press after the release.
  FramesUntil([&] { return hand->transform()->position().x - centre.x < 0.01f; }, 120);
  EXPECT_LT(hand->transform()->position().x - centre.x, 0.01f);
  struct Case {
    float x;
    bool mirrored;
  } cases[] = {{4, true}, {2, false}, {3, false}, {-4, false}};
  for (const Case& c : cases) {
    hand->Hint(centre + engine::Vector3{c.x, 0, 0});
    EXPECT_EQ(hand->mirrored(), c.mirrored) << c.x;
  }
  hand->Off();
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  EXPECT_FALSE(hand->panel->activeSelf());
}

}  // namespace
