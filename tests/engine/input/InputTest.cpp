// Injected touches, mouse and keys reach the input state with the right
// phases across frames, through the engine's input step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Drives the static Input state through a real engine frame: tests inject events, call Frame() and
// read what the input step made of them. Input and Screen are shared by all tests, so setup and
// teardown put back what a test may have changed.
class InputTest : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::Reset();
    eng().AddSystem<InputSystem>();
  }
  void TearDown() override {
    // The hook is static and would otherwise stay installed for later tests.
    Input::SetPointerOverUIHook(nullptr);
    EngineFixture::TearDown();
    Screen::Reset();
  }
  // Phase of a finger this frame; "-" when absent.
  static std::string PhaseOf(int finger) {
    // A finger that is not in this frame's list has no touch, which the scripts write as "-".
    const Touch* t = Input::FindTouch(finger);
    if (!t) return "-";
    switch (t->phase) {
      case TouchPhase::Began: return "began";
      case TouchPhase::Moved: return "moved";
      case TouchPhase::Stationary: return "stationary";
      case TouchPhase::Ended: return "ended";
      case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
  }
};

// One step of a script: events injected before a frame, then the phase of finger 1 in that frame.
struct Step {
  // The position is in window pixels and is ignored for a cancel.
  std::vector<std::pair<char, Vector2>> events;  // d(own), m(ove), u(p), c(ancel)
  std::string phase;
};

// A finger shows one phase per frame. A tap that goes down and up before one frame reads began,
// and its end is held back to the next frame so that neither is lost. A move to the place where
// the finger already is, (9, 9) to (9, 9), reads stationary.
TEST_F(InputTest, TouchPhasesFollowTheFingerAcrossFrames) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"press, hold, move, lift",
       {{{{'d', {10, 10}}}, "began"}, {{}, "stationary"}, {{{'m', {20, 10}}}, "moved"}, {{}, "stationary"},
        {{{'u', {20, 10}}}, "ended"}, {{}, "-"}}},
      {"tap between two frames is not lost", {{{{'d', {5, 5}}, {'u', {5, 5}}}, "began"}, {{}, "ended"}, {{}, "-"}}},
      {"move in the frame it began stays began", {{{{'d', {5, 5}}, {'m', {9, 9}}}, "began"}, {{{'m', {9, 9}}}, "stationary"}}},
      {"cancel", {{{{'d', {5, 5}}}, "began"}, {{{'c', {}}}, "cancelled"}, {{}, "-"}}},
      {"move and lift in one frame ends", {{{{'d', {5, 5}}}, "began"}, {{{'m', {50, 5}}, {'u', {60, 5}}}, "ended"}}},
      {"events for an unknown finger are ignored", {{{{'m', {5, 5}}, {'u', {5, 5}}}, "-"}}},
  };
  for (const Case& c : cases) {
    Input::Reset();
    int frame = 0;
    for (const Step& s : c.steps) {
      // All events of a step go in before its single Frame(), in the order written, since the
      // result depends on how they combine.
      for (const auto& [kind, pos] : s.events) {
        if (kind == 'd') Input::InjectTouchDown(1, pos);
        if (kind == 'm') Input::InjectTouchMove(1, pos);
        if (kind == 'u') Input::InjectTouchUp(1, pos);
        if (kind == 'c') Input::InjectTouchCancel(1);
      }
      Frame();
      EXPECT_EQ(PhaseOf(1), s.phase) << c.what << ", frame " << frame;
      ++frame;
    }
    // Idle frames let a finger that ended in the last step leave the list before the next case.
    Frame();
    Frame();
  }
}

TEST_F(InputTest, TouchPositionsAreScreenPointsAndDeltasSumAFramesMoves) {
  // Positions are halved and y is flipped: window (100, 1440) becomes screen (50, 0), while
  // windowPosition keeps the raw pixels.
  Screen::SetWindowSize(2560, 1440);  // twice the logical size
  Input::InjectTouchDown(2, {100, 1440});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 50.0f);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 0.0f) << "window bottom is screen y 0";
  EXPECT_FLOAT_EQ(Input::GetTouch(0).windowPosition.x, 100.0f);
  Input::InjectTouchMove(2, {120, 1400});
  Input::InjectTouchMove(2, {140, 1380});
  // Both moves fall in one frame, so the delta runs from (100, 1440) to (140, 1380). That is 40 by
  // 60 window pixels, or 20 by 30 points, with y positive because the finger went up.
  Frame();
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 20.0f);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.y, 30.0f);
  // A frame without moves must clear the delta, or a resting finger would seem to keep sliding.
  Frame();
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 0.0f);
}

TEST_F(InputTest, SeveralFingersKeepTheOrderTheyCameDown) {
  Input::InjectTouchDown(3, {1, 1});
  Input::InjectTouchDown(1, {2, 2});
  Frame();
  Input::InjectTouchDown(2, {3, 3});
  Frame();
  ASSERT_EQ(Input::touchCount(), 3);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
  // Only finger 2 began in this frame; the other two came down one frame earlier.
  EXPECT_TRUE(Input::AnyTouchBegan());
  Frame();
  EXPECT_FALSE(Input::AnyTouchBegan());
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads an empty touch";
}

TEST_F(InputTest, TheLeftMouseButtonIsFingerZero) {
  Input::InjectMouseButton(0, true, {640, 360});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(PhaseOf(Input::kMouseFingerId), "began");
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 360.0f);
  Input::InjectMouseMove({700, 300});
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(PhaseOf(0), "moved");
  // Screen y counts from the bottom of a 720-point height, so window y 300 reads 720 - 300 = 420.
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 420.0f);
  Input::InjectMouseButton(0, false, {700, 300});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(PhaseOf(0), "ended");
  // The right button is no finger.
  Input::InjectMouseButton(1, true, {1, 1});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // Finger zero ended in the frame before and has left the list, so any touch counted here would
  // come from the right button.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonDown(7)) << "unknown buttons read false";
}

// Unlike a touch, a key pressed and released between two frames reports down and up in the same
// frame and is not held in it. A repeated down for a held key gives no second press.
TEST_F(InputTest, KeysAreDownHeldAndUpInTheirFrames) {
  struct KeyStep {
    std::vector<std::pair<Key, bool>> events;
    bool down, held, up;
  };
  struct Case {
    const char* what;
    Key key;
    std::vector<KeyStep> steps;
  } cases[] = {
      {"press and release", Key::Space, {{{{Key::Space, true}}, true, true, false}, {{}, false, true, false}, {{{Key::Space, false}}, false, false, true}, {{}, false, false, false}}},
      {"press and release between frames", Key::A, {{{{Key::A, true}, {Key::A, false}}, true, false, true}, {{}, false, false, false}}},
      {"repeated down while held is one press", Key::UpArrow, {{{{Key::UpArrow, true}}, true, true, false}, {{{Key::UpArrow, true}}, false, true, false}}},
      {"a release without a press is nothing", Key::F5, {{{{Key::F5, false}}, false, false, false}}},
  };
  for (const Case& c : cases) {
    // Clears keys that the last case left held, such as UpArrow.
    Input::Reset();
    int frame = 0;
    for (const KeyStep& s : c.steps) {
      for (auto [k, d] : s.events) Input::InjectKey(k, d);
      Frame();
      EXPECT_EQ(Input::GetKeyDown(c.key), s.down) << c.what << ", frame " << frame;
      EXPECT_EQ(Input::GetKey(c.key), s.held) << c.what << ", frame " << frame;
      EXPECT_EQ(Input::GetKeyUp(c.key), s.up) << c.what << ", frame " << frame;
      ++frame;
    }
  }
  EXPECT_FALSE(Input::GetKey(static_cast<Key>(0x7FFFFFFF))) << "a key outside the table reads false";
}

// The axis never grows longer than 1: W and D together give 1/√2, about 0.7071, on each axis.
// Opposite keys cancel to zero.
TEST_F(InputTest, ArrowsAndWasdMakeTheKeyboardJoystick) {
  struct Case {
    std::vector<Key> held;
    Vector2 axis;
  } cases[] = {
      {{}, {0, 0}},
      {{Key::RightArrow}, {1, 0}},
      {{Key::A}, {-1, 0}},
      {{Key::W, Key::D}, {0.70710677f, 0.70710677f}},
      {{Key::LeftArrow, Key::RightArrow}, {0, 0}},
      {{Key::S}, {0, -1}},
  };
  for (const Case& c : cases) {
    Input::Reset();
    for (Key k : c.held) Input::InjectKey(k, true);
    Frame();
    EXPECT_NEAR(Input::KeyboardAxis().x, c.axis.x, 1e-5f);
    EXPECT_NEAR(Input::KeyboardAxis().y, c.axis.y, 1e-5f);
  }
}

TEST_F(InputTest, TextScrollAndFocusLoss) {
  Input::InjectText("hé");
  Input::InjectText("llo");
  Input::InjectScroll({0, 1});
  Input::InjectScroll({0, 2});
  // Text and scroll gather over the events of one frame, 1 + 2 = 3 for the wheel, and must read
  // empty in the next.
  Frame();
  EXPECT_EQ(Input::inputString(), "héllo");
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 3.0f);
  Frame();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.0f);

  Input::InjectKey(Key::D, true);
  Input::InjectTouchDown(1, {5, 5});
  Frame();
  // A second frame takes the key and the finger past their first one, so the focus loss meets a
  // held key and a resting touch.
  Frame();
  // No release is injected for either. Losing the focus must itself let the key go and cancel the
  // touch, which reads cancelled and not ended.
  Input::InjectFocusLost();
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::D));
  EXPECT_FALSE(Input::GetKey(Key::D));
  EXPECT_EQ(PhaseOf(1), "cancelled");
}

TEST_F(InputTest, PointerOverUiAsksTheHook) {
  // With no hook installed the answer is false. Once there is one, it receives the pointer id and
  // its answer is returned.
  EXPECT_FALSE(Input::IsPointerOverUI());
  Input::SetPointerOverUIHook([](int id) { return id == 3; });
  EXPECT_TRUE(Input::IsPointerOverUI(3));
  EXPECT_FALSE(Input::IsPointerOverUI(-1));
}

TEST_F(InputTest, InjectedEventsWaitForTheNextFrame) {
  Input::InjectKey(Key::Escape, true);
  // Injection only queues the event. State changes in the input step, so all code in one frame
  // reads the same input.
  EXPECT_FALSE(Input::GetKey(Key::Escape)) << "not before the input step";
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

}  // namespace
