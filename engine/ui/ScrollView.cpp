/*
 * Moves a content rect behind a viewport by drag, by code and by its own motion. A drag places the
 * content from where pointer and content stood at its start. The late step springs or glides the
 * content, or, while a drag lasts, measures the velocity a later glide starts from. Bounds brings
 * content and view into the viewport's local space, and edge corrections and the normalised
 * position are worked out there. Drags and motion write through SetContentAnchoredPosition, which
 * holds a disabled axis still; the normalised setters write the position directly.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {
namespace {

// Turns a pull past the edge into the overshoot to show, which grows ever more slowly and stays
// below viewSize. A pull of 100 in a view of 400 gives (1 - 1/1.1375) * 400, about 48, with the
// sign of the pull.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  const float s = overStretching < 0 ? -1.0f : 1.0f;
  return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize * s;
}

// One step of a damped spring. ex approximates exp(-x), which keeps long frames from blowing up,
// and vel carries the speed from one call to the next.
float SmoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float ex = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float originalTo = target;
  const float temp = (vel + omega * change) * dt;
  vel = (vel - omega * temp) * ex;
  float out = target + (change + temp) * ex;
  // A step that would pass the target lands exactly on it with zero speed, so the spring does not
  // swing back.
  if ((originalTo - current > 0.0f) == (out > originalTo)) {
    out = originalTo;
    vel = dt > 0 ? (out - originalTo) / dt : 0.0f;
  }
  return out;
}

float& At(Vector2& v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollView::View() {
  if (RectTransform* v = viewport.get()) return v;
  return EnsureRect(gameObject());
}

void ScrollView::Bounds(Vector2& cMin, Vector2& cMax, Vector2& vMin, Vector2& vMax) {
  RectTransform* view = View();
  const UiRect vr = view->rect();
  vMin = vr.min();
  vMax = vr.max();
  RectTransform* c = content.get();
  // Without content both bounds are equal, so callers find nothing to correct and nothing hidden.
  if (!c) {
    cMin = vMin;
    cMax = vMax;
    return;
  }
  Vector3 w[4];
  c->GetWorldCorners(w);
  cMin = {1e30f, 1e30f};
  cMax = {-1e30f, -1e30f};
  for (const Vector3& p : w) {
    const Vector2 l = view->WorldToLocal(p);
    cMin = {std::min(cMin.x, l.x), std::min(cMin.y, l.y)};
    cMax = {std::max(cMax.x, l.x), std::max(cMax.y, l.y)};
  }
  // Content smaller than the view behaves as if it filled it, about its pivot.
  const Vector2 pv = c->pivot();
  // The padding is split by the pivot. A 300-high content at 100..400 in a view of 0..400 with
  // pivot y 1 gets all 100 below and becomes 0..400, so it rests at the top.
  for (int a = 0; a < 2; ++a) {
    const float excess = (At(vMax, a) - At(vMin, a)) - (At(cMax, a) - At(cMin, a));
    if (excess > 0) {
      At(cMin, a) -= excess * (a == 0 ? pv.x : pv.y);
      At(cMax, a) += excess * (1.0f - (a == 0 ? pv.x : pv.y));
    }
  }
}

Vector2 ScrollView::contentSize() {
  Vector2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  RectTransform* c = content.get();
  if (!c) return {};
  const UiRect r = c->rect();
  return {r.width, r.height};
}

Vector2 ScrollView::viewportSize() { return View()->rect().size(); }

// Returns the shift that would bring the content back over the view once it has moved by delta.
// With the view at 0..400 and content at -50..750, a delta of 80 opens a gap of 30 on the left, so
// offset.x is -30.
Vector2 ScrollView::CalculateOffset(Vector2 delta) {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  cMin += delta;
  cMax += delta;
  if (horizontal) {
    if (cMin.x > vMin.x)
      offset.x = vMin.x - cMin.x;
    else if (cMax.x < vMax.x)
      offset.x = vMax.x - cMax.x;
  }
  if (vertical) {
    if (cMax.y < vMax.y)
      offset.y = vMax.y - cMax.y;
    else if (cMin.y > vMin.y)
      offset.y = vMin.y - cMin.y;
  }
  return offset;
}

void ScrollView::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vector2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  // An unchanged position raises no event, so a resting view stays quiet.
  if (p.x == cur.x && p.y == cur.y) return;
  c->anchoredPosition(p);
  onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollView::normalizedPosition() {
  Vector2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  Vector2 n;
  for (int a = 0; a < 2; ++a) {
    // The length that does not fit in the view. Content of 1000 in a view of 400 hides 600; with
    // its minimum 150 below the view's, the position is 150 / 600 = 0.25.
    const float hidden = (At(cMax, a) - At(cMin, a)) - (At(vMax, a) - At(vMin, a));
    if (hidden <= 1e-4f)
      At(n, a) = At(vMin, a) > At(cMin, a) + 1e-4f ? 1.0f : 0.0f;
    else
      At(n, a) = (At(vMin, a) - At(cMin, a)) / hidden;
  }
  return n;
}

void ScrollView::SetNormalized(int axis, float v) {
  RectTransform* c = content.get();
  // The self-comparison rejects NaN, which would otherwise stick in the anchored position. Values
  // outside 0..1 are accepted and place the content past its edge.
  if (!c || !(v == v)) return;
  Vector2 cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax);
  const float hidden = (At(cMax, axis) - At(cMin, axis)) - (At(vMax, axis) - At(vMin, axis));
  const float wantMin = At(vMin, axis) - v * hidden;
  Vector2 p = c->anchoredPosition();
  const float d = wantMin - At(cMin, axis);
  if (std::fabs(d) > 0.001f) {
    At(p, axis) += d;
    c->anchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollView::normalizedPosition(Vector2 v) {
  SetNormalized(0, v.x);
  SetNormalized(1, v.y);
}

Vector2 ScrollView::LocalPointer(const PointerEventData& e) { return View()->WorldToLocal(e.worldPosition); }

bool ScrollView::WantsDrag(const PointerEventData& e) {
  if (!isActiveAndEnabled()) return false;
  if (horizontal && vertical) return true;
  // An exact diagonal counts as along the axis, so a tie is accepted.
  if (horizontal) return std::fabs(e.delta.x) >= std::fabs(e.delta.y);
  if (vertical) return std::fabs(e.delta.y) >= std::fabs(e.delta.x);
  return false;
}

// Ends any glide before the drag begins, so old speed does not mix into the new velocity.
void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  pointerStart_ = LocalPointer(e);
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
  dragPointer_ = e.pointerId;
}

void ScrollView::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.pointerId != dragPointer_ || !isActiveAndEnabled() || !content) return;
  // Measured from the start of the drag rather than the last event, so clamping and rubber banding
  // leave no accumulated error and the content meets the pointer again on the way back.
  const Vector2 delta = LocalPointer(e) - pointerStart_;
  Vector2 pos = contentStart_ + delta;
  const Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
  pos += offset;
  // pos now sits on the edge; subtracting the damped offset lets it show part of the pull beyond.
  if (movementType == MovementType::Elastic) {
    const Vector2 view = viewportSize();
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.y);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollView::OnEndDrag(PointerEventData& e) {
  if (e.pointerId == dragPointer_) dragging_ = false;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::OnLateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollView::Step(float dt) {
  RectTransform* c = content.get();
  if (!c || dt <= 0.0f) return;
  // A zero delta asks how far the content is out of place right now.
  Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vector2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      const bool on = a == 0 ? horizontal : vertical;
      if (!on) {
        At(velocity_, a) = 0;
        continue;
      }
      // A glide that runs over the edge switches to the spring on the next step and hands over its
      // speed.
      if (movementType == MovementType::Elastic && At(offset, a) != 0) {
        float speed = At(velocity_, a);
        At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), speed, elasticity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 falls to 135 after one second however many steps it took.
        At(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, a)) < 1.0f) At(velocity_, a) = 0;
        At(pos, a) += At(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentAnchoredPosition(pos);
  }
  const Vector2 now = c->anchoredPosition();
  // Blends towards the measured speed, by a sixth at 60 steps a second and fully from 0.1 seconds
  // up, so one uneven frame does not decide the release speed. hasPrev_ skips the first step,
  // which has no earlier position.
  if (dragging_ && inertia && hasPrev_) {
    const Vector2 v = (now - prevPosition_) / dt;
    velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  // Recorded outside drags too, so the first measurement of a new drag spans one step and not the
  // time since the last drag.
  prevPosition_ = now;
  hasPrev_ = true;
}

}  // namespace engine::ui
