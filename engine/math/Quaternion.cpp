/*
 * Reads Euler angles back out of a quaternion, blends two rotations at constant angular speed and
 * builds the rotation between two directions. Each routine handles separately the inputs where its
 * general formula would divide by almost nothing or lose its axis.
 */
#include "engine/math/Quaternion.h"

namespace engine {
namespace {
float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in [0,
  // 360).
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(x, y, z) = Ry * Rx * Rz.
  Quaternion q = normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  // Rounding can push the sine just past 1, where asin returns NaN.
  sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // With x at 90 degrees up or down, y and z turn about the same line and only their combination
  // is known. It all goes to y: Euler(90, 50, 20) reads back as (90, 30, 0).
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  Quaternion bb = b;
  // q and -q are the same rotation; negating b takes the shorter arc.
  if (d < 0.0f) {
    d = -d;
    bb = {-b.x, -b.y, -b.z, -b.w};
  }
  // For nearly equal rotations sin(theta) approaches zero and the weights below would lose
  // precision.
  if (d > 0.9995f) return Lerp(a, bb, t);
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + bb.x * wb, a.y * wa + bb.y * wb, a.z * wa + bb.z * wb, a.w * wa + bb.w * wb}
      .normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 f = from.normalized();
  Vector3 t = to.normalized();
  if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity();
  float d = Vector3::Dot(f, t);
  if (d > 1.0f - 1e-6f) return identity();
  if (d < -1.0f + 1e-6f) {
    // Opposite directions: turn 180 degrees about any axis perpendicular to `from`;
    // for planar directions that is the z axis.
    Vector3 axis = Vector3::Cross(f, Vector3::forward());
    // The first cross product vanishes when `from` lies along the forward axis itself.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(f, Vector3::right());
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(f, t);
  // Normalising (cross, 1 + dot) halves the angle without trigonometry: a quarter turn about z
  // gives (0, 0, 1, 1), then (0, 0, 0.707, 0.707).
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

}  // namespace engine
