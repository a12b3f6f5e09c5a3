#pragma once
// Queries and matrix settings on the active scene's physics world, in the
// authors' terms (Physics2D.OverlapCircleAll, Raycast, ...). Each call is the
// PhysicsWorld2D function of the same name (see there for the rules), made on
// Engine::Current().ActiveScene()->Extension<PhysicsWorld2D>().
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider2D;
class PhysicsWorld2D;

class Physics2D {
 public:
  static PhysicsWorld2D& World();

  static int OverlapCircleAll(Vector2 center, float radius, LayerMask mask, std::vector<Collider2D*>& results);
  static Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask);
  static Collider2D* OverlapPoint(Vector2 point, LayerMask mask);
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
  static RaycastHit2D Linecast(Vector2 from, Vector2 to, LayerMask mask);

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
