/*
 * Records the object's path in the late step and turns it into a ribbon when drawn. points_ is
 * kept oldest first with birth times in order, so expiry cuts from the front, new points join the
 * back, and Submit reads it backwards from the live position.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Strip.h"
#include "engine/scene/Transform.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
  return (index >= 0 && index < positionCount()) ? points_[static_cast<std::size_t>(index)].position : Vector3{};
}

int TrailRenderer::GetPositions(Vector3* out, int capacity) const {
  const int n = std::min(capacity, positionCount());
  for (int i = 0; i < n; ++i) out[i] = points_[static_cast<std::size_t>(i)].position;
  return n;
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time::timeAsDouble();
  // Expiry comes before the emitting test, so a trail that stopped emitting still shrinks away.
  // With time 1 and now 4.2, a point born at 3.0 goes and one born at 3.5 stays.
  std::size_t old = 0;
  while (old < points_.size() && now - points_[old].born >= static_cast<double>(time)) ++old;
  if (old > 0) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(old));
  if (!emitting) return;
  const Vector3 p = transform()->position();
  if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance) points_.push_back({p, now});
}

void TrailRenderer::Submit(DrawList& list, const Camera* camera) {
  if (!camera || points_.empty()) return;
  const Sprite& white = SpriteLibrary::Instance().White();
  const Vector3 head = transform()->position();
  // Newest first: the object's own position, then the recorded points back to the oldest.
  const int recorded = positionCount();
  // Moves shorter than minVertexDistance are not recorded, so the live position can lie beyond the
  // newest point. When the two coincide it is left out, which avoids a zero-length first segment.
  const bool headIsLast = Vector3::Distance(points_.back().position, head) < 1e-5f;
  const int count = recorded + (headIsLast ? 0 : 1);
  if (count < 2) return;
  auto at = [&](int i) -> Vector2 {
    if (!headIsLast) {
      if (i == 0) return Vector2(head);
      --i;
    }
    // With 3 recorded points and a separate head, i = 1 becomes 0 and reads points_[2], the
    // newest; i = 3 reads points_[0].
    return Vector2(points_[static_cast<std::size_t>(recorded - 1 - i)].position);
  };
  list.BeginItem(white.texture, blendMode, sortingLayer, sortingOrder, this);
  AddStrip(list, *camera, count, at, startWidth * widthMultiplier, endWidth * widthMultiplier,
           startColor * material.tint(), endColor * material.tint(), false, white.u0, white.v0);
  list.EndItem();
}

}  // namespace engine
