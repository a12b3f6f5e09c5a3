// Pointer routing: topmost target, interactable flags, presses that move off,
// drag hand-over to the enclosing scroll view, toggle groups, lifted sub-canvas.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

using namespace engine;
using namespace engine::ui;

namespace {
class UiEvents : public uitest::UiFixture {};
const Vector2 kCentre{400, 300};
}  // namespace

TEST_F(UiEvents, ClickGoesToTheTopmostButtonOnly) {
  Canvas* cv = MakeCanvas();
  auto* below = MakeWithImage<Button>("below", cv->transform(), {0, 0}, {200, 200});
  auto* above = MakeWithImage<Button>("above", cv->transform(), {0, 0}, {100, 100});
  int b = 0, a = 0;
  below->onClick.Add([&] { ++b; });
  above->onClick.Add([&] { ++a; });
  Frame();
  Tap(kCentre);
  Tap({400 + 80, 300});  // only the larger one is there
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(ui_->events().Raycast(kCentre), above->gameObject());
  // Later siblings draw on top; moving the small one first puts it under.
  above->transform()->SetAsFirstSibling();
  Frame();
  Tap(kCentre);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST_F(UiEvents, NonInteractableAndBlockedButtons) {
  struct Case {
    const char* name;
    bool interactable;
    bool groupInteractable;
    bool groupBlocks;
    bool raycastTarget;
    bool active;
    int clicks;
  };
  const Case cases[] = {{"plain", true, true, true, true, true, 1},
                        {"not interactable", false, true, true, true, true, 0},
                        {"group not interactable", true, false, true, true, true, 0},
                        {"group lets rays through", true, true, false, true, true, 0},
                        {"image not a ray target", true, true, true, false, true, 0},
                        {"inactive", true, true, true, true, false, 0}};
  for (const Case& c : cases) {
    Canvas* cv = MakeCanvas();
    auto* panel = MakeRect("panel", cv->transform(), {0, 0}, {300, 300});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = c.groupInteractable;
    group->blocksRaycasts = c.groupBlocks;
    auto* btn = MakeWithImage<Button>("b", panel->transform(), {0, 0}, {100, 100});
    btn->interactable(c.interactable);
    btn->GetComponent<Image>()->raycastTarget = c.raycastTarget;
    btn->gameObject()->SetActive(c.active);
    int clicks = 0;
    btn->onClick.Add([&] { ++clicks; });
    Frame();
    Tap(kCentre);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    if (c.active && !c.interactable) {
      // The disabled colour shows on the target graphic.
      EXPECT_EQ(btn->GetComponent<Image>()->tint(), btn->colors.disabledColor) << c.name;
    }
    GameObject::Destroy(cv->gameObject());
    Frame();
  }
}

TEST_F(UiEvents, PressThatMovesOffTheButtonDoesNotClick) {
  Canvas* cv = MakeCanvas();
  auto* btn = MakeWithImage<Button>("b", cv->transform(), {0, 0}, {100, 100});
  int clicks = 0;
  btn->onClick.Add([&] { ++clicks; });
  Frame();
  Press(0, kCentre);
  EXPECT_TRUE(btn->isPressed());
  EXPECT_EQ(btn->GetComponent<Image>()->tint(), btn->colors.pressedColor);
  MoveTo(0, {400 + 200, 300});
  Release(0, {400 + 200, 300});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(btn->isPressed());
  // Moving off and back on before the release still clicks.
  Press(0, kCentre);
  MoveTo(0, {400 + 5, 300});
  Release(0, {400 + 5, 300});
  EXPECT_EQ(clicks, 1);
  // A pointer that vanishes without an end is cancelled: no click.
  Press(0, kCentre);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(btn->isPressed());
}

TEST_F(UiEvents, DragAcrossAOneAxisViewGoesToTheEnclosingView) {
  Canvas* cv = MakeCanvas();
  // An outer vertical list with a horizontal strip inside it; a button sits on the strip.
  auto* outerRt = MakeRect("outer", cv->transform(), {0, 0}, {400, 400});
  outerRt->gameObject()->AddComponent<Image>();
  auto* outer = outerRt->gameObject()->AddComponent<ScrollView>();
  outer->horizontal = false;
  outer->movementType = ScrollView::MovementType::Unrestricted;
  outer->inertia = false;
  auto* outerContent = MakeRect("outerContent", outerRt->transform(), {0, 0}, {400, 1000});
  outer->content = outerContent;
  auto* stripRt = MakeRect("strip", outerContent->transform(), {0, 0}, {400, 100});
  stripRt->gameObject()->AddComponent<Image>();
  auto* strip = stripRt->gameObject()->AddComponent<ScrollView>();
  strip->vertical = false;
  strip->movementType = ScrollView::MovementType::Unrestricted;
  strip->inertia = false;
  auto* stripContent = MakeRect("stripContent", stripRt->transform(), {0, 0}, {1200, 100});
  strip->content = stripContent;
  auto* btn = MakeWithImage<Button>("b", stripContent->transform(), {0, 0}, {80, 80});
  int clicks = 0;
  btn->onClick.Add([&] { ++clicks; });
  Frame();

  struct Case {
    const char* name;
    Vector2 move;
    Vector2 outerMoved, stripMoved;
  };
  // The drag begins where the pointer passes the threshold (half way): the second half moves the content.
  const Case cases[] = {{"along the strip", {-60, 5}, {0, 0}, {-30, 0}},
                        {"across the strip", {4, 50}, {0, 25}, {0, 0}}};
  for (const Case& c : cases) {
    const Vector2 o0 = outerContent->anchoredPosition(), s0 = stripContent->anchoredPosition();
    Press(1, kCentre);
    MoveTo(1, kCentre + c.move * 0.5f);
    MoveTo(1, kCentre + c.move);
    Release(1, kCentre + c.move);
    const Vector2 o = outerContent->anchoredPosition() - o0, s = stripContent->anchoredPosition() - s0;
    EXPECT_NEAR(o.x, c.outerMoved.x, 0.01f) << c.name;
    EXPECT_NEAR(o.y, c.outerMoved.y, 0.01f) << c.name;
    EXPECT_NEAR(s.x, c.stripMoved.x, 0.01f) << c.name;
    EXPECT_NEAR(s.y, c.stripMoved.y, 0.01f) << c.name;
    outer->StopMovement();
    strip->StopMovement();
    outerContent->anchoredPosition(o0);
    stripContent->anchoredPosition(s0);
    Frame();
  }
  EXPECT_EQ(clicks, 0);  // a drag is never a click
  // A disabled strip passes even a drag along its axis on.
  strip->enabled(false);
  Press(1, kCentre);
  MoveTo(1, kCentre + Vector2{0, 40});
  MoveTo(1, kCentre + Vector2{0, 80});
  Release(1, kCentre + Vector2{0, 80});
  EXPECT_NEAR(outerContent->anchoredPosition().y, 40.0f, 0.01f);
  EXPECT_NEAR(stripContent->anchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(UiEvents, ToggleGroupKeepsOneOnAndSetsWithoutNotify) {
  Canvas* cv = MakeCanvas();
  auto* groupGo = MakeRect("group", cv->transform(), {0, 0}, {600, 100});
  auto* group = groupGo->gameObject()->AddComponent<ToggleGroup>();
  Toggle* t[3];
  int calls[3] = {0, 0, 0};
  std::vector<std::pair<int, bool>> log;
  for (int i = 0; i < 3; ++i) {
    t[i] = MakeWithImage<Toggle>("t", groupGo->transform(), {-200.0f + 200.0f * static_cast<float>(i), 0}, {100, 100});
    t[i]->group(group);
  }
  // Set from saved values before the handlers are attached, then attach.
  t[1]->SetIsOnWithoutNotify(true);
  for (int i = 0; i < 3; ++i)
    t[i]->onValueChanged.Add([&, i](bool on) {
      ++calls[i];
      log.emplace_back(i, on);
    });
  Frame();
  EXPECT_EQ(calls[0] + calls[1] + calls[2], 0);
  Tap({400 + 200, 300});  // toggle 2 on: 1 goes off
  EXPECT_TRUE(t[2]->isOn());
  EXPECT_FALSE(t[1]->isOn());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], std::make_pair(1, false));
  EXPECT_EQ(log[1], std::make_pair(2, true));
  Tap({400 + 200, 300});  // the only one on stays on
  EXPECT_TRUE(t[2]->isOn());
  EXPECT_EQ(log.size(), 2u);
  group->allowSwitchOff = true;
  Tap({400 + 200, 300});
  EXPECT_FALSE(t[2]->isOn());
  t[0]->SetIsOnWithoutNotify(true);
  t[2]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(UiEvents, LiftedSubCanvasTakesTapsOverAnOverlay) {
  Canvas* cv = MakeCanvas();
  auto* a = MakeWithImage<Button>("a", cv->transform(), {-150, 0}, {100, 100});
  auto* b = MakeWithImage<Button>("b", cv->transform(), {150, 0}, {100, 100});
  int ca = 0, cb = 0;
  a->onClick.Add([&] { ++ca; });
  b->onClick.Add([&] { ++cb; });
  // The tutorial overlay: a full-screen image on a canvas sorted above.
  Canvas* top = MakeCanvas(10);
  auto* shade = MakeRect("shade", top->transform(), {0, 0}, {0, 0});
  shade->StretchToParent();
  shade->gameObject()->AddComponent<Image>()->color({0, 0, 0, 0.6f});
  Frame();
  Tap({250, 300});
  Tap({550, 300});
  EXPECT_EQ(ca + cb, 0);
  // Lift b: a canvas of its own with overriding sort above the overlay...
  auto* lift = b->gameObject()->AddComponent<Canvas>();
  lift->overrideSorting = true;
  lift->sortingOrder = 11;
  Frame();
  Tap({550, 300});
  EXPECT_EQ(cb, 0);  // ... takes no taps without a raycaster of its own
  auto* rc = b->gameObject()->AddComponent<GraphicRaycaster>();
  Frame();
  Tap({550, 300});
  Tap({250, 300});
  EXPECT_EQ(cb, 1);
  EXPECT_EQ(ca, 0);
  EXPECT_TRUE(ui_->events().IsOverUI({550, 300}));
  // Put back: the overlay blocks it again.
  GameObject::Destroy(rc);
  GameObject::Destroy(lift);
  Frame();
  Tap({550, 300});
  EXPECT_EQ(cb, 1);
}

TEST_F(UiEvents, PointerOverUiFollowsTheHits) {
  Canvas* cv = MakeCanvas();
  MakeWithImage<Button>("b", cv->transform(), {0, 0}, {100, 100});
  Frame();
  Press(0, kCentre);
  EXPECT_TRUE(ui_->events().IsPointerOverUI());
  EXPECT_TRUE(ui_->events().IsPointerOverUI(0));
  Release(0, kCentre);
  Press(2, {10, 10});
  EXPECT_FALSE(ui_->events().IsPointerOverUI());
  Release(2, {10, 10});
}

TEST_F(UiEvents, EveryButtonIsFoundInactiveIncluded) {
  Canvas* cv = MakeCanvas();
  auto* on = MakeWithImage<Button>("on", cv->transform(), {0, 0}, {10, 10});
  auto* off = MakeWithImage<Button>("off", cv->transform(), {0, 0}, {10, 10});
  off->gameObject()->SetActive(false);
  const auto all = eng().FindObjectsOfType<Button>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], on);
  EXPECT_EQ(all[1], off);
  EXPECT_EQ(eng().FindObjectsOfType<Button>(false).size(), 1u);
}
