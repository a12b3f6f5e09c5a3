#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

// The first hit of a ray or line cast. `collider` is null when nothing was hit
// (the hit converts to false then).
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;         // world point where the ray meets the collider's outline
  Vector2 normal;        // outward normal of the outline there (unit length)
  float distance = 0.0f; // from the ray's origin to point
  float fraction = 0.0f; // distance / the cast's length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
