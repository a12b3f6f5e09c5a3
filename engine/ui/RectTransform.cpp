/*
 * Converts between anchored values and the Transform's local position. Setters follow one pattern:
 * Sync takes in movement made directly on the Transform, the fields change, and Apply writes the
 * resulting local position. lastLocal_ links the two halves, since a local position that differs
 * from it counts as outside movement. Sizes are computed on demand by walking up the parents, so
 * nothing here caches a rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

RectTransform* EnsureRect(GameObject* object) {
  if (!object) return nullptr;
  if (auto* r = object->GetComponent<RectTransform>()) return r;
  return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
  // Looks at the direct parent only. A parent without a RectTransform yields an empty parent
  // rectangle, so the anchors then add neither size nor offset.
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::parentRect() const {
  if (const RectTransform* p = parentRectTransform()) return p->rect();
  return {};
}

UiRect RectTransform::rect() const {
  const UiRect pr = parentRect();
  // Anchors 0 to 1 in a parent 800 wide with sizeDelta -20 give a width of 780, and pivot 0.5 puts
  // x at -390. With equal anchors the span is zero and sizeDelta is the size itself.
  const Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const UiRect& pr) const {
  // Anchors 0 and 0.5 with pivot 0.5 give 0.25; in a parent from x = -400 with width 800 that is
  // -200.
  const Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                  anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() {
  const Vector3 lp = transform()->localPosition();
  const Vector2 cur{lp.x, lp.y};
  // The first call has no earlier position to compare with, so it derives anchored_ from where the
  // Transform stands under the current anchors. That is why setters sync before they change a
  // field.
  if (!synced_) {
    synced_ = true;
    anchored_ = cur - AnchorReference(parentRect());
    lastLocal_ = cur;
    return;
  }
  if (cur.x != lastLocal_.x || cur.y != lastLocal_.y) {
    // Moving the Transform from x = 10 to 25 adds 15 to the anchored x. A parent's resize leaves
    // the local position alone and so isn't taken for movement.
    anchored_ += cur - lastLocal_;
    lastLocal_ = cur;
  }
}

void RectTransform::Apply() {
  // Direct callers need this, or outside movement would be overwritten. After a setter's own Sync
  // it finds no difference.
  Sync();
  const Vector2 p = AnchorReference(parentRect()) + anchored_;
  Vector3 lp = transform()->localPosition();
  if (lp.x != p.x || lp.y != p.y) {
    lp.x = p.x;
    lp.y = p.y;
    transform()->localPosition(lp);
  }
  // Records this write as known, so the next Sync doesn't add it to anchored_ again.
  lastLocal_ = p;
}

void RectTransform::ForceUpdate() {
  RunLayout(this);
}

void RectTransform::anchorMin(Vector2 v) {
  Sync();
  anchorMin_ = v;
  Apply();
}
void RectTransform::anchorMax(Vector2 v) {
  Sync();
  anchorMax_ = v;
  Apply();
}
void RectTransform::anchors(Vector2 mn, Vector2 mx) {
  Sync();
  anchorMin_ = mn;
  anchorMax_ = mx;
  Apply();
}

void RectTransform::pivot(Vector2 v) {
  Sync();
  pivot_ = v;
  Apply();
}

void RectTransform::sizeDelta(Vector2 v) {
  Sync();
  sizeDelta_ = v;
  Apply();
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return anchored_;
}
void RectTransform::anchoredPosition(Vector2 v) {
  Sync();
  anchored_ = v;
  Apply();
}

Vector2 RectTransform::offsetMin() {
  Sync();
  return anchored_ - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}
void RectTransform::offsetMin(Vector2 v) {
  // Moves the lower-left corner and holds the upper-right. With size 100, pivot 0.5 and anchored
  // 0, changing -50 to -30 gives size 80 and anchored 10, so the upper corner stays at 50.
  const Vector2 off = v - offsetMin();
  sizeDelta_ -= off;
  anchored_ += Vector2{off.x * (1.0f - pivot_.x), off.y * (1.0f - pivot_.y)};
  Apply();
}
Vector2 RectTransform::offsetMax() {
  Sync();
  return anchored_ + Vector2{sizeDelta_.x * (1.0f - pivot_.x), sizeDelta_.y * (1.0f - pivot_.y)};
}
void RectTransform::offsetMax(Vector2 v) {
  const Vector2 off = v - offsetMax();
  sizeDelta_ += off;
  anchored_ += Vector2{off.x * pivot_.x, off.y * pivot_.y};
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  const UiRect pr = parentRect();
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  const bool horizontal = edge == Edge::Left || edge == Edge::Right;
  const bool end = edge == Edge::Right || edge == Edge::Top;
  const float a = end ? 1.0f : 0.0f;
  if (horizontal) {
    anchorMin_.x = anchorMax_.x = a;
    sizeDelta_.x = size;
    // Size 100, inset 10 and pivot 0.5 give 60 from the left edge or -60 from the right. The other
    // axis keeps its anchors and size.
    anchored_.x = end ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
  } else {
    anchorMin_.y = anchorMax_.y = a;
    sizeDelta_.y = size;
    anchored_.y = end ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
  }
  Apply();
}

void RectTransform::StretchToParent() {
  Sync();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  // With no size offset, the anchor reference is the parent's point at this pivot, so zero fills
  // the parent whatever the pivot is.
  anchored_ = {0, 0};
  Apply();
}

void RectTransform::GetLocalCorners(Vector3 (&out)[4]) const {
  const UiRect r = rect();
  out[0] = {r.x, r.y, 0};
  out[1] = {r.x, r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 (&out)[4]) const {
  GetLocalCorners(out);
  const Transform* t = transform();
  for (Vector3& c : out) c = t->TransformPoint(c);
}

Vector2 RectTransform::WorldToLocal(Vector3 world) const {
  const Vector3 l = transform()->InverseTransformPoint(world);
  return {l.x, l.y};
}

}  // namespace engine::ui
