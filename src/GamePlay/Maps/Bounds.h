#pragma once
// An axis-aligned box by its centre and half-size, as the map reports its area.
#include <engine/math/Vector3.h>

struct Bounds {
  engine::Vector3 center;
  engine::Vector3 extents;  // half the size
};
