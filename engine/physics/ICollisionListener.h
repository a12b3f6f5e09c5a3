#pragma once
namespace engine {

class Collider2D;

// Implemented by components that hear solid contacts: two solid (non-trigger)
// colliders touching, at least one of them on a dynamic body. Delivered like
// ITriggerListener's calls (see there and PhysicsWorld2D.h).
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionStay2D(Collider2D& /*other*/) {}
  virtual void OnCollisionExit2D(Collider2D& /*other*/) {}

 protected:
  ICollisionListener() = default;
  ICollisionListener(const ICollisionListener&) = default;
  ICollisionListener& operator=(const ICollisionListener&) = default;
};

}  // namespace engine
