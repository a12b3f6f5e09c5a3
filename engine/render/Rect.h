/*
 * Stores a corner and a size and computes the far edges on demand, so changing x or y moves the
 * whole rectangle.
 */
#pragma once
// An axis-aligned rectangle: position of its minimum corner and size.
#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static Rect MinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }

  // Edges count as inside: a point exactly at xMax() is contained, and in Overlaps two rectangles
  // that merely touch overlap.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  bool Overlaps(const Rect& o) const { return o.xMax() >= x && o.x <= xMax() && o.yMax() >= y && o.y <= yMax(); }
  // Width 10 with margin 2 becomes 14 while x drops by 2, so the center stays put.
  Rect Expanded(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
