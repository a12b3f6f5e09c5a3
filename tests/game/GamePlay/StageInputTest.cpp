// The joystick, the skill buttons and the stage camera's widening, shake and flash.
#include <gtest/gtest.h>

#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/render/Camera.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>

#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Camera/CameraZoom.h"
#include "GamePlay/Camera/LightScreen.h"
#include "GamePlay/Joystick/Joystick.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/TimeGame.h"
#include "game/GameFixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Feeds touches and keys into the engine's static input state, steps whole frames, then reads what
// the stick, a skill button, the zooming camera, the shake and the flash have become. Sixty frames
// make about one second, which turns the frame counts into the times under test. Pixel fits just
// the camera that MakeStick builds, so the two are used together. The input state outlives a test
// and is therefore reset both before and after.
class StageInputTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    eng().AddSystem<engine::InputSystem>();
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::Input::Reset();
    GameFixture::TearDown();
  }
  // A joystick under an interface camera of size 5 centred on the origin;
  // 72 window pixels per world unit on a 1280 x 720 screen.
  Joystick* MakeStick() {
    auto* camObject = GameObject::Create("UICamera");
    cam = camObject->AddComponent<engine::Camera>("ui");
    cam->orthographicSize = 5;
    auto* base = GameObject::Create("Joystick");
    base->transform().position({-5, -2, 0});
    // The base stays inactive until its handler and camera are set, so the component does not
    // start up with either of them null.
    base->SetActive(false);
    auto* knob = GameObject::Create("Handler", &base->transform());
    auto* stick = base->AddComponent<Joystick>();
    stick->handler = &knob->transform();
    stick->camView = cam;
    base->SetActive(true);
    Frame();
    return stick;
  }
  // Turns a world point into window pixels for MakeStick's camera: 720 pixels over a view 10 units
  // high gives 72 per unit, the origin lies at (640, 360), and y flips because pixels count
  // downwards. For example (1, 0) becomes (712, 360) and (-3, 3) becomes (424, 144).
  static Vector2 Pixel(Vector2 world) {
    return {640.0f + world.x * 72.0f, 360.0f - world.y * 72.0f};
  }
  static Vector3 Pos(Joystick* s) { return s->transform()->position(); }
  engine::Camera* cam = nullptr;
};

TEST_F(StageInputTest, DeadZoneOfTheKnob) {
  Joystick* stick = MakeStick();
  struct Case {
    float offset;
    Vector2 expected;
  };
  // The zone ends between 0.04 and 0.06. Past it the direction has full length at once: 0.06 and
  // 1.0 both give (1, 0), so direction() tells a heading and not how far the knob is pushed.
  for (const Case& c : std::vector<Case>{{0.04f, {0, 0}}, {0.06f, {1, 0}}, {1.0f, {1, 0}}}) {
    stick->handler->localPosition({c.offset, 0, 0});
    EXPECT_EQ(stick->direction(), c.expected) << c.offset;
  }
}

TEST_F(StageInputTest, TheBaseJumpsUnderTheFingerTheKnobFollowsAndTheBaseGlidesAfterAFarFinger) {
  Joystick* stick = MakeStick();
  engine::Input::InjectTouchDown(1, Pixel({0, 0}));
  Frame();
  EXPECT_NEAR(Pos(stick).x, 0, 1e-3);
  EXPECT_EQ(stick->pointerID, 1);
  engine::Input::InjectTouchMove(1, Pixel({1, 0}));
  Frame();
  EXPECT_NEAR(stick->handler->position().x, 1, 1e-3);  // under the finger
  EXPECT_NEAR(Pos(stick).x, 0, 1e-3);                  // the base stays
  engine::Input::InjectTouchMove(1, Pixel({5, 0}));
  Frame();
  // The finger is 5 from the base, but the knob's offset is cut off at 1.8.
  EXPECT_NEAR(stick->directionReal().magnitude(), 1.8f, 1e-3);
  Frames(120);
  // It glides until it is 3.8 from the finger.
  EXPECT_NEAR(Pos(stick).x, 5 - 3.8f, 1e-2);
  EXPECT_EQ(stick->direction(), (Vector2{1, 0}));
  // Lifting: back to rest and no direction in the same frame.
  engine::Input::InjectTouchUp(1, Pixel({5, 0}));
  Frame();
  EXPECT_EQ(Pos(stick), (Vector3{-5, -2, 0}));
  EXPECT_EQ(stick->direction(), Vector2::zero());
  EXPECT_EQ(stick->pointerID, -1);
}

// The view reaches 5 units up and 8.89 to the side, so a glide may end no further out than y = 2
// and x = 5.89 either way. A first touch is not held to this: it puts the base at 8.39.
TEST_F(StageInputTest, AGlideTargetIsKeptThreeUnitsInsideTheView) {
  Joystick* stick = MakeStick();
  const float halfWidth = 5.0f * 1280.0f / 720.0f;
  engine::Input::InjectTouchDown(1, Pixel({halfWidth - 0.5f, 0}));  // the first touch may land anywhere
  Frame();
  EXPECT_NEAR(Pos(stick).x, halfWidth - 0.5f, 1e-2);
  engine::Input::InjectTouchMove(1, Pixel({-halfWidth + 0.5f, 4.5f}));
  Frames(200);
  EXPECT_NEAR(Pos(stick).y, 5 - 3.0f, 1e-2);
  // Just a lower bound: from (-5.89, 2) the finger is about 3.5 away, under the 3.8 at which
  // gliding ends, so the base can rest before it gets that far.
  EXPECT_GE(Pos(stick).x, -halfWidth + 3.0f - 1e-3f);
}

TEST_F(StageInputTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
  Joystick* stick = MakeStick();
  engine::Input::InjectTouchDown(1, Pixel({0, 0}));
  Frame();
  engine::Input::InjectTouchMove(1, Pixel({1, 0}));
  engine::Input::InjectTouchDown(2, Pixel({-3, 3}));
  Frame();
  engine::Input::InjectTouchMove(2, Pixel({-3, 4}));
  Frame();
  EXPECT_EQ(stick->pointerID, 1);
  EXPECT_NEAR(Pos(stick).x, 0, 1e-3);
  EXPECT_EQ(stick->direction(), (Vector2{1, 0}));
  engine::Input::InjectTouchUp(1, Pixel({1, 0}));
  Frame();
  EXPECT_EQ(stick->pointerID, -1);
  Frame();
  EXPECT_EQ(stick->pointerID, -1);  // the second finger began before: it does not take the stick
  engine::Input::InjectTouchDown(3, Pixel({2, 2}));
  Frame();
  EXPECT_EQ(stick->pointerID, 3);
}

TEST_F(StageInputTest, TheStickFollowsWhileTheStageIsPausedAndTheKeysSteerOnTheDesktop) {
  Joystick* stick = MakeStick();
  // A time scale of 0 stops the stage, yet the base must still glide to 6 - 3.8 = 2.2, so the
  // glide cannot be measured in stage time.
  TimeGame::TimeScalePauseGame(0);
  engine::Input::InjectTouchDown(1, Pixel({0, 0}));
  Frame();
  engine::Input::InjectTouchMove(1, Pixel({6, 0}));
  Frames(60);
  EXPECT_NEAR(Pos(stick).x, 6 - 3.8f, 1e-2);
  engine::Input::InjectTouchUp(1, Pixel({6, 0}));
  Frame();
  TimeGame::TimeScalePauseGame(1);
  engine::Input::InjectKey(engine::Key::W, true);
  Frame();
  EXPECT_EQ(stick->direction(), (Vector2{0, 1}));
  engine::Input::InjectKey(engine::Key::W, false);
  Frame();
  EXPECT_EQ(stick->direction(), Vector2::zero());
}

TEST_F(StageInputTest, SkillChargesReloadOneByOneInGameTime) {
  auto* button = GameObject::Create("Skill");
  auto* loader = button->AddComponent<SkillLoader>();
  auto* fillObject = GameObject::Create("Fill", &button->transform());
  loader->loader = fillObject->AddComponent<engine::ui::Image>();
  auto* countFrame = GameObject::Create("Count", &button->transform());
  loader->quantityObj = countFrame;
  int used = 0;
  bool alive = true;
  loader->onAction = [&] { ++used; };
  loader->condition = [&] { return alive; };
  loader->Setup("skill_raphen_icon", 3, 2.0f);
  EXPECT_TRUE(countFrame->activeSelf());
  // Four presses meet three charges: the last one finds none and must not call onAction.
  for (int i = 0; i < 4; ++i) loader->Select();
  EXPECT_EQ(used, 3);
  EXPECT_EQ(loader->Quantity(), 0);
  Frames(61);  // 1 s: half a charge
  EXPECT_NEAR(loader->loader->fillAmount(), 0.5f, 0.03f);
  TimeGame::TimeScalePauseGame(0);
  Frames(300);
  EXPECT_EQ(loader->Quantity(), 0);
  EXPECT_NEAR(loader->loader->fillAmount(), 0.5f, 0.03f);
  TimeGame::TimeScalePauseGame(1);
  // Counting running frames, 61 + 62 = 123 is just over the 2 s of one charge. At 238 frames (3.97
  // s) the second is still missing and at 248 (4.13 s) it is there, so charges load one after
  // another and the 300 paused frames count for nothing.
  Frames(62);
  EXPECT_EQ(loader->Quantity(), 1);
  Frames(115);
  EXPECT_EQ(loader->Quantity(), 1);
  Frames(10);
  EXPECT_EQ(loader->Quantity(), 2);
  alive = false;
  // A false condition blocks the press before a charge is spent.
  loader->Select();
  EXPECT_EQ(loader->Quantity(), 2);
  EXPECT_EQ(used, 3);
  // A one-charge button shows no count.
  loader->Setup("skill_raphen_icon", 1, 2.0f);
  EXPECT_FALSE(countFrame->activeSelf());
  EXPECT_EQ(loader->Quantity(), 1);
}

TEST_F(StageInputTest, TheViewWidensFromStageEightWithTheClock) {
  for (int stage : {7, 8}) {
    SCOPED_TRACE(stage);
    GameSetup::stageSelected = stage;
    auto* run = GameObject::Create("Run")->AddComponent<GamePlay_Data>();
    auto* camObject = GameObject::Create("Main");
    camObject->SetActive(false);
    auto* view = camObject->AddComponent<engine::Camera>("main");
    view->orthographicSize = 10;
    camObject->AddComponent<CameraZoom>()->cameraView = view;
    camObject->SetActive(true);
    Frame();
    GamePlay_Data::TimeGame(TimeSpan::FromSeconds(150));
    Frames(120);  // the clock runs on meanwhile
    const float clock = static_cast<float>(GamePlay_Data::TimeGame().TotalSeconds());
    EXPECT_NEAR(clock, 152.0f, 1.01f);
    // At a clock of 152 s stage 8 gives 10 + 2 * 152 / 300 = 11.01. The size is compared with the
    // clock as read, so its exact tick does not matter. At 400 s the formula would give 12.67, but
    // the growth stops at 2.
    EXPECT_NEAR(view->orthographicSize, stage == 8 ? 10.0f + 2.0f * clock / 300.0f : 10.0f, 1e-3);
    GamePlay_Data::TimeGame(TimeSpan::FromSeconds(400));
    Frames(120);
    EXPECT_NEAR(view->orthographicSize, stage == 8 ? 12.0f : 10.0f, 1e-3);
    GameObject::Destroy(run->gameObject());
    GameObject::Destroy(camObject);
    // The frame lets both destroys take effect before the next stage builds its own run and
    // camera.
    Frame();
  }
}

TEST_F(StageInputTest, ShakeLastsHalfItsTimeThenLocksOutAndTheFlashRestarts) {
  auto* node = GameObject::Create("Shake");
  auto* vibrate = GameObject::Create("CameraVibrate")->AddComponent<CameraVibrate>();
  vibrate->cam = node;
  // Vibrate(2) moves the node for 1 s. The call made 125 frames (2.08 s) in is refused, as the
  // node stays where it was, and by frame 195 (3.25 s) the flag has cleared: vibrating covers the
  // lockout as well as the shake.
  CameraVibrate::Vibrate(2);
  EXPECT_TRUE(vibrate->vibrating);
  Frames(30);
  EXPECT_NE(node->transform().localPosition().y, 0.0f);
  Frames(35);  // past 1 s: the shake is over, the lockout runs
  const Vector3 rest = node->transform().localPosition();
  Frames(60);  // 2 s after the start
  CameraVibrate::Vibrate(2);
  Frames(10);
  EXPECT_EQ(node->transform().localPosition(), rest);
  Frames(60);
  EXPECT_FALSE(vibrate->vibrating);
  GameDatas::IsScreenVibration(false);
  CameraVibrate::Vibrate(2);
  EXPECT_FALSE(vibrate->vibrating);

  auto* overlay = GameObject::Create("Light");
  auto* image = overlay->AddComponent<engine::ui::Image>();
  overlay->AddComponent<LightScreen>();
  LightScreen::Action(1);
  Frames(6);
  // The second call drops the alpha to 0 at once and starts over. From there it is near 0.5 after
  // 15 frames and back at 0 after 35 (0.58 s).
  LightScreen::Action(1);
  EXPECT_EQ(image->color().a, 0.0f);
  Frames(15);  // 0.25 s up
  EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
  Frames(20);
  EXPECT_EQ(image->color().a, 0.0f);
}

}  // namespace

TEST_F(StageInputTest, ACancelledOrVanishedFingerReleasesTheStick) {
  Joystick* stick = MakeStick();
  const Vector3 rest = Pos(stick);
  struct Case {
    const char* how;
    void (*end)(int finger);
  } cases[] = {{"cancelled", [](int f) { engine::Input::InjectTouchCancel(f); }},
               {"lifted", [](int f) { engine::Input::InjectTouchUp(f, Pixel({1, 0})); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    engine::Input::InjectTouchDown(1, Pixel({0, 0}));
    Frame();
    engine::Input::InjectTouchMove(1, Pixel({1, 0}));
    Frame();
    // Unless the stick is held and steering here, the checks after the release would prove
    // nothing.
    ASSERT_EQ(stick->pointerID, 1);
    ASSERT_NE(stick->direction(), Vector2(0, 0));
    c.end(1);
    Frame();
    EXPECT_EQ(stick->pointerID, -1);
    EXPECT_EQ(stick->direction(), Vector2(0, 0));
    EXPECT_NEAR(Pos(stick).x, rest.x, 1e-4);
    Frame();
    // Another finger can take it.
    engine::Input::InjectTouchDown(2, Pixel({2, 1}));
    Frame();
    EXPECT_EQ(stick->pointerID, 2);
    // Lifting the second finger leaves the stick free for the next case.
    engine::Input::InjectTouchUp(2, Pixel({2, 1}));
    Frame();
    Frame();
  }
}
