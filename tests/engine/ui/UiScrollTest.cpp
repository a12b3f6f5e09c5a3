// Scroll view motion: inertia after release, clamped and elastic edges, normalised position.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiScroll : public uitest::UiFixture {
 public:
  // A 300-high view at the screen centre over a 1000-high content, top aligned.
  void Build(ScrollView::MovementType type) {
    Canvas* cv = MakeCanvas();
    auto* view = MakeRect("view", cv->transform(), {0, 0}, {300, 300});
    view->gameObject()->AddComponent<Image>();
    sv_ = view->gameObject()->AddComponent<ScrollView>();
    sv_->horizontal = false;
    sv_->movementType = type;
    content_ = MakeRect("content", view->transform(), {0, 0}, {300, 1000});
    content_->anchors({0.5f, 1}, {0.5f, 1});
    content_->pivot({0.5f, 1});
    content_->anchoredPosition({0, 0});
    sv_->content = content_;
    Frame();
  }
  // Drags up by `step` screen points per frame for `frames` frames (after the threshold), no release.
  void DragUp(float step, int frames) {
    Press(0, {400, 300});
    MoveTo(0, {400, 300 + 20});  // past the threshold: the drag begins here
    for (int i = 1; i <= frames; ++i) MoveTo(0, {400, 320 + step * static_cast<float>(i)});
  }
  float Y() { return content_->anchoredPosition().y; }
  ScrollView* sv_ = nullptr;
  RectTransform* content_ = nullptr;
};

}  // namespace

TEST_F(UiScroll, InertiaCarriesOnAndSlowsDown) {
  Build(ScrollView::MovementType::Elastic);
  DragUp(10, 10);
  EXPECT_NEAR(Y(), 100, 0.01f);
  Release(0, {400, 420});
  const float v0 = sv_->velocity().y;
  EXPECT_GT(v0, 300.0f);  // about 600 units/s
  const float y0 = Y();
  Frames(10);
  const float y1 = Y();
  EXPECT_GT(y1, y0 + 20);
  EXPECT_LT(sv_->velocity().y, v0);
  Frames(600);
  EXPECT_EQ(sv_->velocity().y, 0.0f);
  EXPECT_LE(Y(), 700.01f);  // within the content
  // A press stops the motion at once.
  sv_->velocity({0, 800});
  Press(0, {400, 300});
  EXPECT_EQ(sv_->velocity().y, 0.0f);
  Release(0, {400, 300});
}

TEST_F(UiScroll, EdgesClampedOrElastic) {
  struct Case {
    ScrollView::MovementType type;
    float duringDragMax;  // content y reached while dragging down past the top
    float afterRelease;   // where it settles
  };
  const Case cases[] = {{ScrollView::MovementType::Clamped, 0.01f, 0.0f},
                        {ScrollView::MovementType::Elastic, -10.0f, 0.0f},
                        {ScrollView::MovementType::Unrestricted, -199.0f, -200.0f}};
  for (const Case& c : cases) {
    Build(c.type);
    sv_->inertia = false;
    // Drag down by 200: past the top edge of the content.
    Press(0, {400, 300});
    MoveTo(0, {400, 280});
    for (int i = 1; i <= 10; ++i) MoveTo(0, {400, 280 - 20.0f * static_cast<float>(i)});
    const float during = Y();
    if (c.type == ScrollView::MovementType::Clamped) {
      EXPECT_NEAR(during, 0.0f, 0.01f);
    }
    if (c.type == ScrollView::MovementType::Elastic) {
      EXPECT_LT(during, c.duringDragMax);  // stretched, but less than the pointer moved
      EXPECT_GT(during, -200.0f);
    }
    if (c.type == ScrollView::MovementType::Unrestricted) {
      EXPECT_NEAR(during, -200.0f, 0.01f);
    }
    Release(0, {400, 80});
    Frames(120);
    EXPECT_NEAR(Y(), c.afterRelease, 0.5f) << static_cast<int>(c.type);
    GameObject::Destroy(sv_->gameObject()->transform().parent()->gameObject());
    Frame();
  }
}

TEST_F(UiScroll, NormalisedPositionAndDisabledView) {
  Build(ScrollView::MovementType::Clamped);
  EXPECT_NEAR(sv_->verticalNormalizedPosition(), 1.0f, 1e-4f);  // the top shows
  sv_->verticalNormalizedPosition(0.0f);
  EXPECT_NEAR(Y(), 700, 0.01f);
  sv_->verticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Y(), 350, 0.01f);
  EXPECT_NEAR(sv_->contentSize().y - sv_->viewportSize().y, 700, 0.01f);
  // Disabled: drags do nothing.
  sv_->enabled(false);
  DragUp(10, 5);
  Release(0, {400, 370});
  EXPECT_NEAR(Y(), 350, 0.01f);
}
