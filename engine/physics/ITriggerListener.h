#pragma once
namespace engine {

class Collider2D;

// Implemented by components that hear trigger contacts (a pair in which at
// least one collider is a trigger). See PhysicsWorld2D.h for when each call
// comes; `other` is the collider on the other side of the pair.
//
// Every component of the collider's object that implements this interface is
// called (enabled or not), and, when the collider is attached to a body on
// another object, every such component of the body's object too.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  // False for a listener that does nothing at stays: a pair none of whose
  // receivers hears stays gets none (a crowd of shots in a crowd of enemies
  // makes hundreds of thousands of them). Read when the object's components change.
  virtual bool HearsTriggerStay() const { return true; }
  // False for the layers of other colliders whose enters and stays this
  // listener ignores (an enemy's contact damage cares for the hero, not for
  // the hundreds of shots flying through it). Asked at each enter and stay.
  // Exits always come, so that a listener that kept a collider hears it
  // leave even after that collider changed layer.
  virtual bool HearsTriggerFrom(int /*layer*/) const { return true; }

 protected:
  ITriggerListener() = default;
  ITriggerListener(const ITriggerListener&) = default;
  ITriggerListener& operator=(const ITriggerListener&) = default;
};

}  // namespace engine
