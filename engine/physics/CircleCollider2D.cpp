/*
 * Keeps a circle's world centre and radius both as plain floats and as a Box2D shape, rebuilt
 * together from the pose.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::radius(float value) {
  radius_ = value;
  ShapeChanged();
}

Vector2 CircleCollider2D::worldCenter() const {
  // Reading rebuilds the cached circle first, so the result follows transform changes not yet
  // processed by the world.
  const_cast<CircleCollider2D*>(this)->Sync();
  return {circleX_, circleY_};
}

float CircleCollider2D::worldRadius() const {
  const_cast<CircleCollider2D*>(this)->Sync();
  return circleR_;
}

void CircleCollider2D::BuildWorldShapes(const Pose2D& pose) {
  const Vector2 off = offset();
  const Vector2 c = (off.x == 0.0f && off.y == 0.0f) ? pose.origin : pose.Apply(off);
  const float r = radius_ * pose.radiusScale;
  isCircle_ = true;
  circleX_ = c.x;
  circleY_ = c.y;
  circleR_ = r > 0.0f ? r : 0.0f;
  // Tests the unclamped r, because circleR_ has already turned a negative radius into 0, which is
  // valid.
  valid_ = r >= 0.0f && std::isfinite(r) && std::isfinite(c.x) && std::isfinite(c.y);
  shape_.m_p.Set(c.x, c.y);
  shape_.m_radius = circleR_;
  SetBounds(c.x - circleR_, c.y - circleR_, c.x + circleR_, c.y + circleR_);
}

}  // namespace engine
