#pragma once
// A body: makes the colliders on its object and its children (those without a
// nearer body) move together under the physics world.
//
// Position: a body has no position of its own; it is its object's world x-y
// position. Setting the transform (or `position`) moves it at once; the world
// reads the transform at every step, so scripts may move bodies either way.
//
// Each fixed step (PhysicsWorld2D::Step), in this order:
//   1. a pending MovePosition target is applied (the body is placed there, and
//      its velocity does not move it in this step); else
//   2. Dynamic:   velocity += (sum of forces) * dt / mass, velocity *= 1 / (1 + dt * drag),
//                 position += velocity * dt.
//      Kinematic: position += velocity * dt (forces are ignored).
//      Static:    not moved.
//   3. dynamic bodies are pushed out of the solid colliders they overlap
//      (walls, kinematic and static colliders, other dynamic bodies, shared by
//      inverse mass), and lose the part of their velocity that points into them.
// There is no gravity, no rotation by the world, no friction and no bounce.
// Push-out is positional and per step, without sweeping: a body that moves
// farther than its collider's radius in one step may pass a thin wall (an
// edge); at 50 Hz a circle of radius 0.5 is safe below 25 units/s.
//
// The force convention, once for the whole engine: AddForce(f) is a force held
// for exactly one fixed step, i.e. an impulse of f * fixedDeltaTime, so a
// single call changes the velocity by f * fixedDeltaTime / mass (0.02 s at
// 50 Hz). Forces added during one frame add up and are used (then cleared) at
// the next step. This is what the authors' engine did with a force added once,
// and the game's tuned values assume it: a push of 5000 on a body of mass 100
// gives it 1 unit/s (and 1000 on mass 1, 20 units/s), which its drag then eats.
// ForceMode2D::Impulse adds f / mass to the velocity instead.
#include "engine/math/Vector2.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/physics/RigidbodyType2D.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld2D;

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(RigidbodyType2D type) : type_(type) {}
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void bodyType(RigidbodyType2D value) { type_ = value; }
  // Kinematic or not (false makes it Dynamic).
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void isKinematic(bool value) { type_ = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

  // Mass (> 0; smaller values read as 0.0001). Default 1.
  float mass() const { return mass_; }
  void mass(float value) { mass_ = value > 1e-4f ? value : 1e-4f; }
  // Linear drag (>= 0). Default 0.
  float drag() const { return drag_; }
  void drag(float value) { drag_ = value > 0.0f ? value : 0.0f; }

  Vector2 velocity() const { return velocity_; }
  void velocity(Vector2 value) { velocity_ = value; }

  // The object's world x-y position; setting it moves the transform now (z kept).
  Vector2 position() const;
  void position(Vector2 value);
  // Places the body at `target` at the next fixed step (the last call wins).
  void MovePosition(Vector2 target);
  bool HasPendingMove() const { return hasMove_; }
  // See the force convention above.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // The forces and impulses waiting for the next step (impulses as force * 1/dt).
  Vector2 pendingForce() const { return force_; }
  Vector2 pendingImpulse() const { return impulse_; }

  // Enabled, active and registered with a world.
  bool simulated() const { return world_ != nullptr; }

 public:  // hooks
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  Vector2 velocity_;
  Vector2 force_;
  Vector2 impulse_;
  Vector2 moveTarget_;
  bool hasMove_ = false;

  PhysicsWorld2D* world_ = nullptr;
  std::uint32_t index_ = 0;  // in the world's body list
  Vector2 push_;             // push-out accumulated in this iteration
  bool pushQueued_ = false;
};

}  // namespace engine
