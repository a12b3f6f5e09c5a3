/*
 * Turns drags and page requests into movement of one content object. A drag writes the content's
 * world position directly; its end picks a page with GetIndex and hands it to SetPage, which
 * starts the Glide routine. Glide works in anchored positions, and RectTransform folds the dragged
 * distance into that value at its next read, so the glide continues from where the finger left the
 * content. The press, begin, move and end handlers share the drag flags and must run in that
 * order.
 */
#include "engine/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {
float On(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// A page's place in the content: its anchored position (its local position without a rect).
Vector2 Place(GameObject* page) {
  if (auto* rect = page->GetComponent<RectTransform>()) return rect->anchoredPosition();
  const Vector3 p = page->transform().localPosition();
  return {p.x, p.y};
}
}  // namespace

void PagedScrollView::OnCreate() {
  // The search starts above this object and stops at the nearest ScrollView, so the innermost
  // enclosing one becomes the parent.
  if (!parent)
    for (Transform* t = transform()->parent(); t; t = t->parent())
      if (auto* view = t->gameObject()->GetComponent<ScrollView>()) {
        parent = view;
        break;
      }
  LoadPages();
}

void PagedScrollView::LoadPages() {
  pages.clear();
  if (RectTransform* c = content.get())
    for (Transform* child : c->transform()->children())
      if (child->gameObject()->activeSelf()) pages.emplace_back(child->gameObject());
}

void PagedScrollView::RemovePage(GameObject* page) {
  pages.erase(std::remove_if(pages.begin(), pages.end(), [page](const Ref<GameObject>& p) { return p.get() == page; }),
              pages.end());
}

int PagedScrollView::pageCount() const {
  int n = 0;
  // A reference can have gone null since LoadPages, so it is tested before the page is asked
  // whether it is active.
  for (const auto& p : pages)
    if (p.get() && p->activeSelf()) ++n;
  return n;
}

void PagedScrollView::SetPage(int pageIndex) {
  if (pages.empty()) return;
  const int index = std::clamp(pageIndex, 0, static_cast<int>(pages.size()) - 1);
  // Stored before the event is raised, so a listener that reads indexCurrent sees the new page.
  indexCurrent_ = index;
  onPageSelected.Invoke(index);
  OnPageSet(index);
  if (GameObject* page = pages[static_cast<std::size_t>(index)].get()) {
    const Vector2 p = Place(page);
    // The content moves opposite to the page: a page anchored at (800, 0) needs the content at
    // (-800, 0).
    SetSmoothLocalPosition({-p.x, -p.y});
  }
}

int PagedScrollView::GetIndex(int currentIndex, int offset) const {
  std::vector<int> visible;
  visible.reserve(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i].get() && pages[i]->activeSelf()) visible.push_back(static_cast<int>(i));
  if (visible.empty()) return std::clamp(currentIndex, 0, std::max(0, static_cast<int>(pages.size()) - 1));
  // A current page that is hidden counts from the nearest visible one before it.
  int at = 0;
  // With page 1 of four hidden, visible is {0, 2, 3}. From currentIndex 1, `at` stays 0, so offset
  // 1 gives page 2 and offset -1 clamps to page 0.
  for (std::size_t k = 0; k < visible.size(); ++k)
    if (visible[k] <= currentIndex) at = static_cast<int>(k);
  const long target = std::clamp(static_cast<long>(at) + offset, 0L, static_cast<long>(visible.size()) - 1);
  return visible[static_cast<std::size_t>(target)];
}

void PagedScrollView::SetSmoothLocalPosition(Vector2 target) {
  // Two glides at once would each pull the content to their own target, so the old one ends first.
  StopAllRoutines();
  glide_ = StartRoutine(Glide(target));
}

Routine PagedScrollView::Glide(Vector2 target) {
  for (;;) {
    // Fetched again after each wait, because the content can go away between frames.
    RectTransform* c = content.get();
    if (!c) co_return;
    const Vector2 cur = c->anchoredPosition();
    const Vector2 rest = target - cur;
    if (rest.magnitude() <= 0.01f) {
      c->anchoredPosition(target);
      co_return;
    }
    // A 0.02 s frame covers 0.2 of the rest, so 100 units shrink to 80, then 64. The upper bound
    // keeps a long frame from overshooting.
    const float f = std::clamp(10.0f * Time::deltaTime(), 0.0f, 1.0f);
    c->anchoredPosition(cur + rest * f);
    co_await Wait::NextFrame();
  }
}

bool PagedScrollView::WantsDrag(const PointerEventData&) { return isActiveAndEnabled() && !pages.empty(); }

void PagedScrollView::OnInitializePotentialDrag(PointerEventData& e) {
  // A second finger's press during a drag must not clear the decision between pager and parent.
  if (pages.empty() || dragging_) return;
  parentControl_ = false;
  active_ = false;
  if (ScrollView* p = parent.get()) p->OnInitializePotentialDrag(e);
}

void PagedScrollView::OnBeginDrag(PointerEventData& e) {
  // The finger that began the drag keeps it until it lifts.
  if (pages.empty() || !content || dragging_) return;
  parentBegun_ = false;
  if (ScrollView* p = parent.get()) {
    p->OnBeginDrag(e);
    parentBegun_ = true;
  }
  dragging_ = true;
  pointerID_ = e.pointerId;
  // Keeps the grabbed point under the finger: content at 2.0 and pointer at 0.5 give 1.5, so a
  // pointer at 0.7 puts the content at 2.2.
  offset_ = content->transform()->position() - e.worldPosition;
  pushPosition_ = e.worldPosition;
  StopAllRoutines();
}

void PagedScrollView::OnDrag(PointerEventData& e) {
  if (pages.empty() || !dragging_ || !content) return;
  if (parentControl_) {
    if (ScrollView* p = parent.get()) p->OnDrag(e);
    return;
  }
  if (e.pointerId != pointerID_) return;
  const Vector3 p = e.worldPosition;
  Transform* t = content->transform();
  Vector3 next = t->position();
  const int along = Axis(), across = 1 - along;
  if (along == 0) next.x = p.x + offset_.x;
  else next.y = p.y + offset_.y;
  if (parent) {
    // Across is tested first, so one movement that passes the threshold both ways goes to the
    // parent. Once active_ is set, the parent can no longer take the drag.
    if (!active_ && std::fabs(On(p, across) - On(pushPosition_, across)) > threshold) parentControl_ = true;
    else if (!parentControl_ && std::fabs(On(p, along) - On(pushPosition_, along)) > threshold) active_ = true;
    if (parentControl_) {
      if (ScrollView* view = parent.get()) view->OnDrag(e);
      return;
    }
  }
  if (active_ || !parent) t->position(next);
}

void PagedScrollView::OnEndDrag(PointerEventData& e) {
  if (pages.empty() || !dragging_ || e.pointerId != pointerID_) return;
  dragging_ = false;
  if (parentBegun_)
    if (ScrollView* view = parent.get()) view->OnEndDrag(e);
  parentBegun_ = false;
  if (parentControl_ || (!active_ && parent)) return;
  const int along = Axis();
  const float moved = On(e.worldDelta, along) * 0.1f + On(e.worldPosition, along) - On(pushPosition_, along);
  int step = 0;
  if (pages.size() >= 2 && pages[0].get() && pages[1].get()) {
    const Vector3 a = pages[0]->transform().position(), b = pages[1]->transform().position();
    const float distance = (b - a).magnitude();
    // With intensity 1 and pages 4 units apart, moved = -5 gives 1.25, so one page on; moved = -3
    // gives 0.75, so the current page again.
    if (distance > 0.0f) step = static_cast<int>(std::trunc(intensity * -moved / distance));
  }
  SetPage(GetIndex(indexCurrent_, step));
}

}  // namespace engine::ui
