/*
 * Moves the local points into world space and links neighbours into Box2D edges, gathering the
 * bounds in the same pass. The edges are rebuilt whole from the point list. If no edge results,
 * the collider is marked invalid.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

EdgeCollider2D::EdgeCollider2D(std::vector<Vector2> pts) : points_(std::move(pts)) {}

void EdgeCollider2D::points(std::vector<Vector2> value) {
  points_ = std::move(value);
  ShapeChanged();
}

void EdgeCollider2D::BuildWorldShapes(const Pose2D& pose) {
  isCircle_ = false;
  const Vector2 o = offset();
  // Reuse the shape storage: no allocation while the point count stays.
  const std::size_t segments = points_.size() >= 2 ? points_.size() - 1 : 0;
  if (shapes_.capacity() < segments) shapes_.reserve(segments);
  shapes_.clear();
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  Vector2 prev{};
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Vector2 w = pose.Apply(points_[i] + o);
    // A non-finite point is skipped, and the points around it are joined directly.
    if (!std::isfinite(w.x) || !std::isfinite(w.y)) continue;
    if (!any) {
      minX = maxX = w.x;
      minY = maxY = w.y;
    } else {
      minX = std::min(minX, w.x);
      minY = std::min(minY, w.y);
      maxX = std::max(maxX, w.x);
      maxY = std::max(maxY, w.y);
    }
    if (any && (w - prev).sqrMagnitude() > 1e-12f) {
      b2EdgeShape e;
      e.SetTwoSided(b2Vec2(prev.x, prev.y), b2Vec2(w.x, w.y));
      e.m_radius = 0.0f;
      shapes_.push_back(e);
    }
    // Short steps keep the old start, so they add up: x = 0, 6e-7, 1.2e-6 gives one edge from 0 to
    // 1.2e-6.
    if (!any || (w - prev).sqrMagnitude() > 1e-12f) prev = w;
    any = true;
  }
  valid_ = !shapes_.empty();
  SetBounds(minX, minY, maxX, maxY);
}

}  // namespace engine
