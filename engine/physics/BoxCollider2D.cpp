/*
 * Builds a box's polygon and bounds directly in world space from its size, offset and pose.
 * Resizing only reports the change; the corners are computed at the next build.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "engine/physics/ConvexBuilder.h"

namespace engine {

void BoxCollider2D::size(Vector2 value) {
  size_ = value;
  ShapeChanged();
}

void BoxCollider2D::BuildWorldShapes(const Pose2D& pose) {
  isCircle_ = false;
  const Vector2 o = offset();
  const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  const Vector2 corners[4] = {pose.Apply({o.x - hx, o.y - hy}), pose.Apply({o.x + hx, o.y - hy}),
                              pose.Apply({o.x + hx, o.y + hy}), pose.Apply({o.x - hx, o.y + hy})};
  valid_ = ConvexBuilder::Set(shape_, corners, 4);
  // Bounds enclose the turned corners, even when valid_ is false: a 2 by 2 box at 45 degrees
  // reaches about 1.414 each way.
  float minX = corners[0].x, minY = corners[0].y, maxX = minX, maxY = minY;
  for (const Vector2& c : corners) {
    minX = std::min(minX, c.x);
    minY = std::min(minY, c.y);
    maxX = std::max(maxX, c.x);
    maxY = std::max(maxY, c.y);
  }
  SetBounds(minX, minY, maxX, maxY);
}

}  // namespace engine
