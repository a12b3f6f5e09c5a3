// The tutorial focus and the one-finger scroll view, over the UI toolkit.
#include <gtest/gtest.h>

#include <engine/core/Time.h>
#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/ui/Selectable.h>

#include "Scripts/Others/ButtonKeyBoard.h"
#include "Scripts/Others/ScrollRectFixed.h"
#include "Scripts/Others/UIActivateTutorial.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Adds nothing to the UI fixture; it gives these tests a suite name of their own.
class TutorialFocusTest : public uitest::UiFixture {};
}  // namespace

// The overlay lies on a canvas of order 2. Raising b to 3 lifts it above the overlay, while a
// stays below and is also switched off.
TEST_F(TutorialFocusTest, OneButtonStaysLiveAboveABlockingOverlay) {
  Canvas* cv = MakeCanvas();
  auto* a = MakeWithImage<Button>("a", cv->transform(), {-150, 0}, {100, 100});
  auto* b = MakeWithImage<Button>("b", cv->transform(), {150, 0}, {100, 100});
  int ca = 0, cb = 0;
  a->onClick.Add([&] { ++ca; });
  b->onClick.Add([&] { ++cb; });
  Canvas* top = MakeCanvas(2);
  // The zero size is only a start: StretchToParent makes the shade cover the canvas, so it takes
  // the taps meant for what lies under it.
  auto* shade = MakeRect("shade", top->transform(), {0, 0}, {0, 0});
  shade->StretchToParent();
  shade->gameObject()->AddComponent<Image>()->color({0, 0, 0, 0.6f});

  UIActivateTutorial::SetLayer(b->gameObject(), 3);
  UIActivateTutorial::ActiveOnly(b);
  EXPECT_FALSE(a->interactable());
  EXPECT_EQ(a->colors.disabledColor, Color(1, 1, 1, 1)) << "other buttons keep their look";
  Frame();
  // The canvas centre is at {400, 300}, so b at x = 150 is tapped at 550 and a at x = -150 at 250.
  Tap({550, 300});
  Tap({250, 300});
  EXPECT_EQ(cb, 1);
  EXPECT_EQ(ca, 0);

  UIActivateTutorial::RemoveLayer(b->gameObject());
  UIActivateTutorial::ActiveAll();
  Frame();
  EXPECT_TRUE(a->interactable());
  // b is interactable here, so only the overlay can stop this tap.
  Tap({550, 300});
  EXPECT_EQ(cb, 1) << "back under the overlay";
}

TEST_F(TutorialFocusTest, GlideWaitsForTheEndOfTheFrameAndEasesIn) {
  Canvas* cv = MakeCanvas();
  auto* view = MakeRect("view", cv->transform(), {0, 0}, {200, 200});
  auto* content = MakeRect("content", view->transform(), {0, 0}, {200, 1000});
  content->pivot({0.5f, 1.0f});
  auto* scroll = view->gameObject()->AddComponent<ScrollRectFixed>();
  scroll->content = content;
  scroll->horizontal = false;
  Frame();
  // gliding() is true at once, although the movement itself starts later.
  scroll->SetPosition({0, 1}, {0, 0}, 0.0f);
  EXPECT_TRUE(scroll->gliding());
  Frame();
  // With the scale at 0 a glide on scaled time would stay at y = 1 and never reach 0.
  Time::timeScale(0.0f);  // the glide counts real time
  Frames(120);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 0.01f);
  scroll->SetPosition({0, 1}, 0.0f);
  scroll->StopMovement();
  EXPECT_FALSE(scroll->gliding());
}

TEST_F(TutorialFocusTest, KeyboardShortcutClicksOnlyAnUncoveredButton) {
  eng().AddSystem<engine::InputSystem>();
  Canvas* cv = MakeCanvas();
  auto* b = MakeWithImage<Button>("play", cv->transform(), {0, 0}, {100, 100});
  b->gameObject()->AddComponent<ButtonKeyBoard>()->keyCode = Key::Space;
  int clicks = 0;
  b->onClick.Add([&] { ++clicks; });
  Frame();
  // A frame runs after the press and another after the release, so each call is a new key press
  // and not a key still held.
  auto press = [&] {
    Input::InjectKey(Key::Space, true);
    Frame();
    Input::InjectKey(Key::Space, false);
    Frame();
  };
  press();
  EXPECT_EQ(clicks, 1);
  Canvas* top = MakeCanvas(5);
  auto* cover = MakeRect("cover", top->transform(), {0, 0}, {300, 300});
  cover->gameObject()->AddComponent<Image>();
  Frame();
  press();
  EXPECT_EQ(clicks, 1) << "covered by another element";
  // The cover is removed first, so that the third press can fail only because of the button's own
  // state.
  cover->gameObject()->SetActive(false);
  b->interactable(false);
  Frame();
  press();
  EXPECT_EQ(clicks, 1) << "not interactable";
  // Injected keys live in static state, which would otherwise carry over into the next test.
  Input::Reset();
}
