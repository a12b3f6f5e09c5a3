#pragma once
// Rotation as a unit quaternion (x, y, z, w). Euler angles are in degrees and
// are applied z first, then x, then y, as the authors' engine does; the game
// turns almost everything about z.
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  constexpr bool operator==(const Quaternion&) const = default;

  Quaternion operator*(const Quaternion& r) const {
    return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
            w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
  }
  Vector3 operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }

  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  Quaternion normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
  }
  static Quaternion Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n < 1e-12f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
  }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;

  // Angle in degrees between two rotations: 2 * acos(|dot|).
  static float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(Dot(a, b));
    if (d > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
  }
  // Normalised linear interpolation (t clamped to [0, 1]), along the shorter arc.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion r{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                 a.w + (b.w * s - a.w) * t};
    return r.normalized();
  }
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  // Rotates towards `to` by at most maxDegrees.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
  }
  // The rotation that turns direction `from` onto direction `to`.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // The rotation about z that turns the up axis onto a planar direction.
  static Quaternion LookUpAt(Vector2 direction) {
    if (direction.sqrMagnitude() < 1e-12f) return identity();
    float deg = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90.0f;
    return AngleAxis(deg, Vector3::forward());
  }
};

}  // namespace engine
