/*
 * Steps the active scene's world first, then the persistent scene's, passing over a scene that has
 * no world or is absent.
 */
#include "engine/physics/PhysicsSystem2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Engine.h"

namespace engine {

void PhysicsSystem2D::FixedStep(float fixedDeltaTime) {
  Engine& e = Engine::Current();
  if (Scene* s = e.ActiveScene())
    if (auto* w = s->FindExtension<PhysicsWorld2D>()) w->Step(fixedDeltaTime);
  if (auto* w = e.PersistentScene().FindExtension<PhysicsWorld2D>()) w->Step(fixedDeltaTime);
}

}  // namespace engine
