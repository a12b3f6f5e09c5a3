// The pager: paging by code and by synthetic drags, snapping, the visible
// pages, and drags across its axis handed to the enclosing scroll view.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiPager : public uitest::UiFixture {
 public:
  // Four 200-wide pages side by side in a 200 x 100 pager at the screen centre,
  // optionally inside a vertical scroll view.
  void Build(bool insideScroll = false) {
    if (canvas_) GameObject::Destroy(canvas_);
    pages_.clear();
    Frame();
    Canvas* cv = MakeCanvas();
    canvas_ = cv->gameObject();
    Transform* host = cv->transform();
    if (insideScroll) {
      auto* view = MakeRect("view", host, {0, 0}, {400, 300});
      view->gameObject()->AddComponent<Image>();
      list_ = view->gameObject()->AddComponent<ScrollView>();
      list_->horizontal = false;
      list_->inertia = false;
      listContent_ = MakeRect("list", view->transform(), {0, 0}, {400, 1000});
      list_->content = listContent_;
      host = listContent_->transform();
    }
    auto* pagerRect = MakeRect("pager", host, {0, 0}, {200, 100});
    pagerRect->gameObject()->AddComponent<Image>();
    content_ = MakeRect("content", pagerRect->transform(), {0, 0}, {200, 100});
    for (int i = 0; i < 4; ++i) {
      auto* page = MakeRect("page" + std::to_string(i), content_->transform(), {200.0f * static_cast<float>(i), 0}, {200, 100});
      page->gameObject()->AddComponent<Image>();
      pages_.push_back(page->gameObject());
    }
    pager_ = pagerRect->gameObject()->AddComponent<PagedScrollView>();
    pager_->content = content_;
    pager_->LoadPages();  // the content was set after the pager's creation
    pager_->onPageSelected.Add([this](int i) { selected_.push_back(i); });
    Frame();
  }
  float X() { return content_->transform()->localPosition().x; }
  // A horizontal drag on the pager by `dx` screen points, ten moves, then lifted where it stopped.
  void DragBy(float dx, float dy = 0) {
    const Vector2 from{400, 300};
    Press(1, from);
    for (int i = 1; i <= 10; ++i) MoveTo(1, from + Vector2{dx, dy} * (static_cast<float>(i) / 10.0f));
    MoveTo(1, from + Vector2{dx, dy});  // a last event without movement
    Release(1, from + Vector2{dx, dy});
  }
  void Settle() { Frames(120); }

  GameObject* canvas_ = nullptr;
  PagedScrollView* pager_ = nullptr;
  RectTransform* content_ = nullptr;
  ScrollView* list_ = nullptr;
  RectTransform* listContent_ = nullptr;
  std::vector<GameObject*> pages_;
  std::vector<int> selected_;
};

}  // namespace

TEST_F(UiPager, SetPageClampsRaisesAndGlidesToThePage) {
  Build();
  struct Case {
    int asked, expected;
  };
  for (const Case c : {Case{2, 2}, Case{-3, 0}, Case{99, 3}}) {
    SCOPED_TRACE(c.asked);
    selected_.clear();
    pager_->SetPage(c.asked);
    EXPECT_EQ(pager_->indexCurrent(), c.expected);
    EXPECT_EQ(selected_, std::vector<int>{c.expected});
    EXPECT_TRUE(pager_->gliding());
    Settle();
    EXPECT_FALSE(pager_->gliding()) << "the glide lands";
    EXPECT_FLOAT_EQ(X(), -200.0f * static_cast<float>(c.expected));
  }
  // The glide runs on game time: paused, it waits.
  Time::timeScale(0.0f);
  pager_->SetPage(1);
  const float paused = X();
  Frames(30);
  EXPECT_FLOAT_EQ(X(), paused);
  Time::timeScale(1.0f);
  Settle();
  EXPECT_FLOAT_EQ(X(), -200.0f);
}

TEST_F(UiPager, AnEmptyPagerDoesNothingAndHiddenPagesAreSkipped) {
  Build();
  pages_[1]->SetActive(false);
  EXPECT_EQ(pager_->pageCount(), 3);
  EXPECT_EQ(pager_->GetIndex(0, 1), 2) << "the hidden second page is skipped";
  EXPECT_EQ(pager_->GetIndex(0, 5), 3);
  EXPECT_EQ(pager_->GetIndex(3, -9), 0);
  EXPECT_EQ(pager_->GetIndex(1, 1), 2) << "from a hidden page, the one after it";
  pager_->Next();
  EXPECT_EQ(pager_->indexCurrent(), 2);
  pager_->Previous();
  EXPECT_EQ(pager_->indexCurrent(), 0);
  for (GameObject* p : pages_) p->SetActive(false);
  EXPECT_EQ(pager_->GetIndex(2, 1), 2) << "no visible page: it stays";
  pager_->pages.clear();
  selected_.clear();
  pager_->SetPage(1);
  EXPECT_TRUE(selected_.empty());
  EXPECT_EQ(pager_->indexCurrent(), 0);
}

TEST_F(UiPager, ADragSnapsByWholePagesOfItsLength) {
  struct Case {
    float dx;  // screen points; a page is 200
    float intensity;
    int expected;
  };
  const Case cases[] = {
      {-80, 1, 0},   // 0.4 of a page glides back
      {-260, 1, 1},  // 1.3 pages towards later pages: one on
      {-260, 2, 2},  // twice as keen: two on
      {260, 1, 0},   // back past the first: stays at the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    Build();
    pager_->intensity = c.intensity;
    DragBy(c.dx);
    EXPECT_EQ(pager_->indexCurrent(), c.expected);
    Settle();
    EXPECT_FLOAT_EQ(X(), -200.0f * static_cast<float>(c.expected));
  }
}

TEST_F(UiPager, TheContentFollowsTheFingerAndOtherFingersAreIgnored) {
  Build();
  const Vector2 from{400, 300};
  Press(1, from);
  MoveTo(1, from + Vector2{-40, 0});  // past the threshold: the drag begins here
  MoveTo(1, from + Vector2{-90, 0});
  EXPECT_NEAR(X(), -50.0f, 0.5f) << "it moves with the finger from where the drag began";
  // Both fingers in each frame: the first one held, the second one dragging across the pager.
  const Vector2 held = from + Vector2{-90, 0};
  auto both = [&](PointerPhase first, Vector2 at, Vector2 second, PointerPhase phase) {
    ui_->Inject({1, at, first});
    ui_->Inject({2, second, phase});
    Frame();
  };
  both(PointerPhase::Stationary, held, {500, 300}, PointerPhase::Began);
  both(PointerPhase::Stationary, held, {300, 300}, PointerPhase::Moved);
  both(PointerPhase::Stationary, held, {250, 300}, PointerPhase::Moved);
  EXPECT_NEAR(X(), -50.0f, 0.5f) << "a second finger does not move it";
  both(PointerPhase::Moved, from + Vector2{-100, 0}, {250, 300}, PointerPhase::Stationary);
  EXPECT_NEAR(X(), -60.0f, 0.5f) << "the first one still does";
  both(PointerPhase::Stationary, from + Vector2{-100, 0}, {250, 300}, PointerPhase::Ended);
  EXPECT_NEAR(X(), -60.0f, 0.5f) << "nor does its lifting";
  Release(1, from + Vector2{-100, 0});
  EXPECT_EQ(pager_->indexCurrent(), 0);
}

TEST_F(UiPager, InsideAScrollViewADragAcrossGoesToTheScrollViewForGood) {
  Build(true);
  const float listY = listContent_->anchoredPosition().y;
  // First up (across the pager), then sideways: the list scrolls, the pages stay.
  const Vector2 from{400, 300};
  Press(1, from);
  MoveTo(1, from + Vector2{0, 30});
  MoveTo(1, from + Vector2{0, 60});
  MoveTo(1, from + Vector2{-150, 60});
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_GT(listContent_->anchoredPosition().y, listY + 20.0f);
  Release(1, from + Vector2{-150, 60});
  EXPECT_EQ(pager_->indexCurrent(), 0);
  EXPECT_FALSE(list_->dragging()) << "the list hears the end of the drag it owned";
  Settle();
  // Sideways first: the pager's own drag, and the list stays put.
  const float listAfter = listContent_->anchoredPosition().y;
  DragBy(-260);
  EXPECT_EQ(pager_->indexCurrent(), 1);
  EXPECT_NEAR(listContent_->anchoredPosition().y, listAfter, 0.5f);
  EXPECT_FALSE(list_->dragging());
}
