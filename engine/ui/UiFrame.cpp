/*
 * Flattens the active canvas trees into one list of graphics with the state each inherits, then
 * orders them in groups. Collect queues the root canvases and walks each in turn, parents before
 * children. A nested canvas that overrides sorting is queued instead of walked, so each group is
 * an unbroken range of entries_. Sorting moves only the groups, and their ranges stay valid.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void UiFrame::Collect(Vector2 screen) {
  screen_ = screen;
  entries_.clear();
  groups_.clear();
  pending_.clear();
  for (Canvas* c : Canvas::All()) {
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    pending_.push_back({c->transform(), WalkState{}});
  }
  // Each pending root or overriding canvas becomes a group; walking one may add more.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // Copied, because Walk can add to pending_ and move its storage.
    const Pending p = pending_[i];
    auto* cv = p.t->gameObject()->GetComponent<Canvas>();
    UiGroup g;
    g.canvas = cv;
    g.sortingLayer = cv->sortingLayer;
    g.sortingOrder = cv->sortingOrder;
    g.begin = entries_.size();
    Walk(p.t, p.st, cv);
    g.end = entries_.size();
    groups_.push_back(g);
  }
  // Stable insertion sort by key (a handful of groups).
  for (std::size_t i = 1; i < groups_.size(); ++i) {
    const UiGroup g = groups_[i];
    std::size_t j = i;
    // The strict comparison keeps groups with equal keys in the order they were collected.
    while (j > 0 && groups_[j - 1].Key() > g.Key()) {
      groups_[j] = groups_[j - 1];
      --j;
    }
    groups_[j] = g;
  }
}

// st is passed by value, so what one child changes does not reach its siblings.
void UiFrame::Walk(Transform* t, WalkState st, Canvas* groupCanvas) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  if (auto* cv = go->GetComponent<Canvas>(); cv && cv->enabled()) {
    // The test against groupCanvas keeps a queued canvas from queueing itself again when its own
    // walk starts. The state saved with it still carries the alpha and clip from above.
    if (cv != groupCanvas && cv->overrideSorting) {
      pending_.push_back({t, st});
      return;
    }
    st.canvas = cv;
    auto* rc = go->GetComponent<GraphicRaycaster>();
    st.raycaster = rc && rc->enabled();
  }
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
    if (g->ignoreParentGroups) st.group = GroupState{};
    st.group.alpha *= g->alpha;
    st.group.interactable = st.group.interactable && g->interactable;
    st.group.blocksRaycasts = st.group.blocksRaycasts && g->blocksRaycasts;
  }
  // The clip is the box around the projected corners, with y flipped to run down from the top: on
  // a 720-high screen, 700 becomes 20. Nested masks intersect, and masks that do not meet leave an
  // inverted, empty rect.
  if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled() && st.canvas) {
    if (auto* rt = go->GetComponent<RectTransform>()) {
      Vector3 w[4];
      rt->GetWorldCorners(w);
      ClipRect r{1e30f, 1e30f, -1e30f, -1e30f};
      for (const Vector3& c : w) {
        const Vector2 s = st.canvas->WorldToScreen(c);
        const Vector2 tp{s.x, screen_.y - s.y};
        r.x0 = std::min(r.x0, tp.x), r.x1 = std::max(r.x1, tp.x);
        r.y0 = std::min(r.y0, tp.y), r.y1 = std::max(r.y1, tp.y);
      }
      if (st.clipped) {
        r.x0 = std::max(r.x0, st.clip.x0), r.y0 = std::max(r.y0, st.clip.y0);
        r.x1 = std::min(r.x1, st.clip.x1), r.y1 = std::min(r.y1, st.clip.y1);
      }
      st.clip = r;
      st.clipped = true;
    }
  }
  // Comes after the mask and group steps, so an object's own mask and alpha apply to its own
  // graphic too.
  if (auto* g = go->GetComponent<Graphic>(); g && g->enabled() && st.canvas)
    entries_.push_back({g, st.canvas, st.group, st.raycaster, st.clipped, st.clip});
  for (Transform* c : t->children()) Walk(c, st, groupCanvas);
}

}  // namespace engine::ui
