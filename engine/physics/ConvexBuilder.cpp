/*
 * Reduces loose points to a strictly convex counter-clockwise outline for Box2D. Near-duplicates
 * are dropped, the rest sorted and wrapped in two passes, and the area checked last. Each failure
 * returns before the shape is written.
 */
#include "engine/physics/ConvexBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

float ConvexBuilder::SignedArea2(const Vector2* p, int n) {
  float a = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

bool ConvexBuilder::Set(b2PolygonShape& out, const Vector2* points, int count) {
  constexpr int kMax = b2_maxPolygonVertices;
  std::array<Vector2, kMax> ps{};
  int n = 0;
  // A squared distance: a point nearer than two slops to one already kept is dropped, so the
  // earlier one stays.
  constexpr float kWeld = 4.0f * b2_linearSlop * b2_linearSlop;  // Box2D welds below (0.5 slop)^2
  for (int i = 0; i < count && n < kMax; ++i) {
    const Vector2 v = points[i];
    // Reading stops once the array is full, so a NaN after the eighth kept point does not fail the
    // call.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    bool unique = true;
    for (int j = 0; j < n; ++j)
      if ((ps[static_cast<std::size_t>(j)] - v).sqrMagnitude() < kWeld) {
        unique = false;
        break;
      }
    if (unique) ps[static_cast<std::size_t>(n++)] = v;
  }
  if (n < 3) return false;
  // Monotone chain hull, counter-clockwise, collinear points dropped.
  std::sort(ps.begin(), ps.begin() + n, [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::array<Vector2, 2 * kMax> hull{};
  int k = 0;
  auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && cross(hull[static_cast<std::size_t>(k - 2)], hull[static_cast<std::size_t>(k - 1)], ps[static_cast<std::size_t>(i)]) <= 0.0f) --k;
    hull[static_cast<std::size_t>(k++)] = ps[static_cast<std::size_t>(i)];
  }
  // The bound `lower` keeps the upper chain from popping the lower chain's last point.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && cross(hull[static_cast<std::size_t>(k - 2)], hull[static_cast<std::size_t>(k - 1)], ps[static_cast<std::size_t>(i)]) <= 0.0f) --k;
    hull[static_cast<std::size_t>(k++)] = ps[static_cast<std::size_t>(i)];
  }
  // The upper chain ends on the starting point again: a unit square gives k = 5, m = 4.
  const int m = k - 1;
  if (m < 3) return false;
  // The sum is twice the area, hence 2e-6 for a limit of 1e-6.
  if (SignedArea2(hull.data(), m) <= 2e-6f) return false;
  std::array<b2Vec2, kMax> bv{};
  for (int i = 0; i < m; ++i) bv[static_cast<std::size_t>(i)].Set(hull[static_cast<std::size_t>(i)].x, hull[static_cast<std::size_t>(i)].y);
  out.Set(bv.data(), m);
  out.m_radius = 0.0f;
  return true;
}

}  // namespace engine
