/*
 * Flattens a transform into an origin and two scaled axes on the x-y plane.
 */
#include "engine/physics/Pose2D.h"

#include "engine/scene/Transform.h"

namespace engine {

Pose2D Pose2D::Of(const Transform& t) {
  Pose2D p;
  const Vector3 pos = t.position();
  const Quaternion q = t.rotation();
  const Vector3 s = t.lossyScale();
  p.origin = {pos.x, pos.y};
  // With no rotation the axes come straight from the scale, free of rounding, which suits the
  // exact comparison in IsIdentityLinear.
  if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
    p.ex = {s.x, 0.0f};
    p.ey = {0.0f, s.y};
  } else {
    const Vector3 ax = q * Vector3(s.x, 0.0f, 0.0f);
    const Vector3 ay = q * Vector3(0.0f, s.y, 0.0f);
    p.ex = {ax.x, ax.y};
    p.ey = {ay.x, ay.y};
  }
  p.radiusScale = std::max(std::fabs(s.x), std::fabs(s.y));
  return p;
}

}  // namespace engine
