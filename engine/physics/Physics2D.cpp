/*
 * Forwards static calls to the physics world of the active scene, looked up anew on each call, so
 * results follow a scene change. No state is kept here, and the persistent scene's world is not
 * asked separately.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Engine.h"

namespace engine {

// The scene pointer is used unchecked: callers need an active scene.
PhysicsWorld2D& Physics2D::World() { return Engine::Current().ActiveScene()->Extension<PhysicsWorld2D>(); }

int Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask, std::vector<Collider2D*>& results) {
  return World().OverlapCircleAll(center, radius, mask, results);
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
  return World().OverlapCircle(center, radius, mask);
}
Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) { return World().OverlapPoint(point, mask); }
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  return World().Raycast(origin, direction, distance, mask);
}
RaycastHit2D Physics2D::Linecast(Vector2 from, Vector2 to, LayerMask mask) { return World().Linecast(from, to, mask); }
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { World().IgnoreLayerCollision(layerA, layerB, ignore); }
// The world answers false for layers outside 0 to 31, so layer 32 reads as ignored here.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !World().GetLayerCollision(layerA, layerB); }

}  // namespace engine
