#pragma once
// Builds Box2D convex polygons from raw points without tripping Box2D's
// asserts: points are welded, the hull must have 3 or more corners and an area
// above 1e-6, and the shape gets no skin (m_radius 0), so that overlaps and
// touching are exact.
#include <box2d/b2_polygon_shape.h>

#include "engine/math/Vector2.h"

namespace engine {

class ConvexBuilder {
 public:
  // Sets `out` to the convex hull of the points (at most 8 are used). False,
  // with `out` untouched, when the hull is degenerate.
  static bool Set(b2PolygonShape& out, const Vector2* points, int count);
  // Twice the signed area of the closed outline (counter-clockwise positive).
  static float SignedArea2(const Vector2* points, int count);
};

}  // namespace engine
