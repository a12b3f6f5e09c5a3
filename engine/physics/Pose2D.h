#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

class Transform;

// A transform's world pose flattened onto the x-y plane: world = origin +
// ex * local.x + ey * local.y. It carries position, rotation about z, scale
// (mirroring included) and, for other 3D rotations, their projection.
struct Pose2D {
  Vector2 origin;
  Vector2 ex{1, 0};
  Vector2 ey{0, 1};
  // Factor on circle radii: the larger of |scale.x| and |scale.y|.
  float radiusScale = 1.0f;

  static Pose2D Of(const Transform& t);
  Vector2 Apply(Vector2 local) const { return origin + ex * local.x + ey * local.y; }
  bool IsIdentityLinear() const { return ex == Vector2(1, 0) && ey == Vector2(0, 1); }
};

}  // namespace engine
