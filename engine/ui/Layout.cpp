/*
 * Sizes and places UI elements by rewriting their anchors, size and position. RunLayout goes down
 * the tree: it fits an element to its content, applies its rect, lets its group arrange the
 * children, then visits them. Groups ask PreferredSize about their children, which can recurse
 * through nested groups before those are laid out themselves. Each group gathers its children into
 * its own kids_ buffer at the start of Preferred and Arrange, and the placing code works from that
 * buffer.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine::ui {
namespace {

float Get(Vector2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
Axis Other(Axis a) { return a == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
bool Live(const Component* c) { return c && c->enabled(); }

}  // namespace

float PreferredSize(RectTransform& rt, Axis axis) {
  GameObject* go = rt.gameObject();
  if (auto* e = go->GetComponent<LayoutElement>(); Live(e)) {
    const float p = axis == Axis::Horizontal ? e->preferredWidth : e->preferredHeight;
    // Zero counts as a set size; a negative value falls through to the group or the current size.
    if (p >= 0.0f) return p;
  }
  if (auto* g = go->GetComponent<LayoutGroup>(); Live(g)) return g->Preferred(rt, axis);
  return Get(rt.rect().size(), axis);
}

void RunLayout(RectTransform* rt) {
  if (!rt) return;
  GameObject* go = rt->gameObject();
  if (!go->activeInHierarchy()) return;
  if (auto* f = go->GetComponent<ContentSizeFitter>(); Live(f)) {
    // Width is handled before height because a flexible grid gets its row count, and so its
    // height, from its width.
    if (f->horizontalFit == ContentSizeFitter::Fit::PreferredSize)
      rt->SetSizeWithCurrentAnchors(Axis::Horizontal, PreferredSize(*rt, Axis::Horizontal));
    if (f->verticalFit == ContentSizeFitter::Fit::PreferredSize)
      rt->SetSizeWithCurrentAnchors(Axis::Vertical, PreferredSize(*rt, Axis::Vertical));
  }
  // The element's own rect must be settled before its group reads it to place the children.
  rt->Apply();
  if (auto* g = go->GetComponent<LayoutGroup>(); Live(g)) g->Arrange(*rt);
  for (Transform* c : rt->transform()->children())
    if (auto* crt = c->gameObject()->GetComponent<RectTransform>()) RunLayout(crt);
}

float LayoutGroup::AlignFraction(Axis axis) const {
  const int i = static_cast<int>(childAlignment);
  // The enum is a 3 by 3 table in row order: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5
  // / 3 = 1 gives 0.5 down.
  const int k = axis == Axis::Horizontal ? i % 3 : i / 3;
  return static_cast<float>(k) * 0.5f;
}

void LayoutGroup::Children(RectTransform& self) {
  kids_.clear();
  for (Transform* c : self.transform()->children()) {
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy()) continue;
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) continue;
    if (auto* e = go->GetComponent<LayoutElement>(); Live(e) && e->ignoreLayout) continue;
    kids_.push_back(rt);
  }
}

// Changes one axis and leaves the other as it was, so a full placement takes two calls. pos is the
// distance from the parent's left or top edge to the child's near edge.
void LayoutGroup::Place(RectTransform& child, Axis axis, float pos, float size, bool setSize) {
  Vector2 mn = child.anchorMin(), mx = child.anchorMax();
  Vector2 ap = child.anchoredPosition();
  Vector2 sd = child.sizeDelta();
  const Vector2 pv = child.pivot();
  if (axis == Axis::Horizontal) {
    mn.x = mx.x = 0.0f;
    // The current size is read before the anchors change, so a child that was stretched keeps its
    // size once both anchors meet in a point.
    if (!setSize) size = child.rect().width;
    sd.x = size;
    // The anchored position refers to the pivot: pos 10, size 100 and pivot 0.5 give 60.
    ap.x = pos + size * pv.x;
  } else {
    mn.y = mx.y = 1.0f;
    if (!setSize) size = child.rect().height;
    sd.y = size;
    // Positions count down from the top while y points up: pos 10, size 40 and pivot 0.5 give -30.
    ap.y = -pos - size * (1.0f - pv.y);
  }
  child.anchors(mn, mx);
  child.sizeDelta(sd);
  child.anchoredPosition(ap);
}

float LinearLayoutGroup::Preferred(RectTransform& self, Axis axis) {
  Children(self);
  const float pads = axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
  float total = 0.0f;
  if (axis == axis_) {
    for (RectTransform* k : kids_) total += PreferredSize(*k, axis);
    if (kids_.size() > 1) total += spacing * static_cast<float>(kids_.size() - 1);
  } else {
    // Across the group's direction the largest child decides, without spacing.
    for (RectTransform* k : kids_) total = std::max(total, PreferredSize(*k, axis));
  }
  return pads + total;
}

void LinearLayoutGroup::Arrange(RectTransform& self) {
  Children(self);
  if (kids_.empty()) return;
  const UiRect r = self.rect();
  const Axis cross = Other(axis_);
  const bool horizontal = axis_ == Axis::Horizontal;
  const bool controlAlong = horizontal ? childControlWidth : childControlHeight;
  const bool controlCross = horizontal ? childControlHeight : childControlWidth;
  const bool expandAlong = horizontal ? childForceExpandWidth : childForceExpandHeight;
  const bool expandCross = horizontal ? childForceExpandHeight : childForceExpandWidth;
  const float startPad = horizontal ? padding.left : padding.top;
  const float crossPad = horizontal ? padding.top : padding.left;
  const float available = horizontal ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom;
  const float availableCross = horizontal ? r.height - padding.top - padding.bottom : r.width - padding.left - padding.right;
  const float n = static_cast<float>(kids_.size());

  float total = spacing * (n - 1.0f);
  for (RectTransform* k : kids_) total += PreferredSize(*k, axis_);
  // Expansion shares the free length equally: two children of 50 with spacing 10 in 300 leave 190,
  // so each slot grows by 95 to 145. Children that overflow get no extra and aren't shrunk.
  const float extra = (expandAlong && total < available) ? (available - total) / n : 0.0f;
  // With expansion the leftover is zero and the row starts at the padding. When children overflow
  // it is negative, so centred content spills out on both sides.
  float pos = startPad + (available - total - extra * n) * AlignFraction(axis_);

  const std::size_t count = kids_.size();
  for (std::size_t j = 0; j < count; ++j) {
    // Reversing only changes which child takes the next slot; positions still run from the left or
    // top.
    RectTransform& k = *kids_[reverseArrangement ? count - 1 - j : j];
    const float pref = PreferredSize(k, axis_);
    const float slot = pref + extra;
    const float size = controlAlong ? slot : pref;
    // A controlled child fills its slot; otherwise it is aligned within the slot.
    const float inSlot = controlAlong ? 0.0f : (slot - size) * AlignFraction(axis_);
    Place(k, axis_, pos + inSlot, size, controlAlong);

    float crossSize = Get(k.rect().size(), cross);
    // A controlled child either fills the cross axis or takes its preferred size; without control
    // it keeps its current one.
    if (controlCross) crossSize = expandCross ? availableCross : PreferredSize(k, cross);
    Place(k, cross, crossPad + (availableCross - crossSize) * AlignFraction(cross), crossSize, controlCross);
    pos += slot + spacing;
  }
}

// Counts from kids_, so Children must have run first.
void GridLayoutGroup::Grid(RectTransform& self, int& columns, int& rows) {
  const int n = static_cast<int>(kids_.size());
  const int k = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = k;
    // Rounds up: 5 children in 2 columns need 3 rows.
    rows = (n + k - 1) / k;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = k;
    columns = (n + k - 1) / k;
  } else {
    const float w = self.rect().width - padding.left - padding.right;
    // One spacing is added because n cells have only n - 1 gaps: width 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3 columns. The small term keeps an exact fit from rounding down
    // to 2.
    columns = std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    rows = (n + columns - 1) / columns;
  }
  rows = std::max(rows, n > 0 ? 1 : 0);
}

float GridLayoutGroup::Preferred(RectTransform& self, Axis axis) {
  Children(self);
  int cols = 0, rows = 0;
  Grid(self, cols, rows);
  if (axis == Axis::Horizontal) {
    // Flexible columns are derived from the width, so the current width is the answer.
    if (constraint == Constraint::Flexible) return self.rect().width;
    return padding.left + padding.right + static_cast<float>(cols) * cellSize.x +
           static_cast<float>(std::max(0, cols - 1)) * spacing.x;
  }
  return padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
         static_cast<float>(std::max(0, rows - 1)) * spacing.y;
}

void GridLayoutGroup::Arrange(RectTransform& self) {
  Children(self);
  if (kids_.empty()) return;
  int cols = 0, rows = 0;
  Grid(self, cols, rows);
  // Columns left empty don't count for alignment: two cells of 100 without spacing, centred in
  // 500, start at 150.
  const int usedCols = std::min(cols, static_cast<int>(kids_.size()));
  const UiRect r = self.rect();
  const float needW = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
  const float needH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  const float x0 = padding.left + (r.width - padding.left - padding.right - needW) * AlignFraction(Axis::Horizontal);
  const float y0 = padding.top + (r.height - padding.top - padding.bottom - needH) * AlignFraction(Axis::Vertical);
  for (std::size_t i = 0; i < kids_.size(); ++i) {
    // Cells fill row by row, also when the row count is the fixed one.
    const int col = static_cast<int>(i) % cols;
    const int row = static_cast<int>(i) / cols;
    Place(*kids_[i], Axis::Horizontal, x0 + static_cast<float>(col) * (cellSize.x + spacing.x), cellSize.x, true);
    Place(*kids_[i], Axis::Vertical, y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y, true);
  }
}

bool SplitLayoutGroup::sideBySide(RectTransform& self) const {
  const UiRect r = self.rect();
  return r.width >= r.height * sideBySideAspect;
}

// The panes adapt to the rect they get, so the group reports its current size and a fitter has
// nothing to change.
float SplitLayoutGroup::Preferred(RectTransform& self, Axis axis) { return Get(self.rect().size(), axis); }

void SplitLayoutGroup::Arrange(RectTransform& self) {
  Children(self);
  if (kids_.empty()) return;
  const UiRect r = self.rect();
  const Axis along = sideBySide(self) ? Axis::Horizontal : Axis::Vertical;
  const Axis cross = Other(along);
  const float start = along == Axis::Horizontal ? padding.left : padding.top;
  const float length = along == Axis::Horizontal ? r.width - padding.left - padding.right
                                                 : r.height - padding.top - padding.bottom;
  const float crossStart = cross == Axis::Horizontal ? padding.left : padding.top;
  const float crossLength = cross == Axis::Horizontal ? r.width - padding.left - padding.right
                                                      : r.height - padding.top - padding.bottom;
  // Spacing comes off before the fraction applies: length 610 with spacing 10 and a fraction of
  // 0.25 gives panes of 150 and 450. The floor at zero keeps sizes from going negative in a small
  // rect.
  const float usable = std::max(0.0f, length - (kids_.size() > 1 ? spacing : 0.0f));
  const float first = usable * std::clamp(firstFraction, 0.0f, 1.0f);
  // A lone child takes the whole length, whatever the fraction.
  const float sizes[2] = {kids_.size() > 1 ? first : length, usable - first};
  float pos = start;
  for (std::size_t i = 0; i < kids_.size() && i < 2; ++i) {
    Place(*kids_[i], along, pos, sizes[i], true);
    Place(*kids_[i], cross, crossStart, crossLength, true);
    pos += sizes[i] + spacing;
  }
}

}  // namespace engine::ui
