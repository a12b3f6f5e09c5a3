/*
 * Holds a body's pending input and ties its registration with the scene's physics world to being
 * enabled. MovePosition and AddForce only record requests, while setting the position writes the
 * transform at once.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->Unregister(*this);
}

Vector2 Rigidbody2D::position() const {
  const Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Rigidbody2D::position(Vector2 value) {
  const Vector3 p = transform()->position();
  transform()->position(Vector3(value.x, value.y, p.z));
}

void Rigidbody2D::MovePosition(Vector2 target) {
  moveTarget_ = target;
  hasMove_ = true;
}

// Forces and impulses are summed separately because only forces are scaled by the step's duration.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (mode == ForceMode2D::Impulse)
    impulse_ += force;
  else
    force_ += force;
}

void Rigidbody2D::OnEnable() {
  Scene* s = gameObject()->scene();
  // Without a scene there is no world to join, so the body stays unregistered.
  if (!s) return;
  s->Extension<PhysicsWorld2D>().Register(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->Unregister(*this);
}

}  // namespace engine
