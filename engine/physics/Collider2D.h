#pragma once
// Base of the 2D colliders (CircleCollider2D, BoxCollider2D, PolygonCollider2D,
// EdgeCollider2D): a shape on a GameObject that the scene's PhysicsWorld2D
// tests in its queries and contacts.
//
// Rules (tests in tests/engine/physics/):
//  - The collider follows its object's world transform, parents included:
//    position, rotation about z and scale (a circle's radius scales by the
//    larger of |scale.x| and |scale.y|). `offset` is in the object's local space.
//  - Its layer is its object's layer, read at every query and step.
//  - It takes part while it is enabled and its object is active in the
//    hierarchy: it joins its scene's world in OnEnable and leaves it in
//    OnDisable (disabling, deactivating the object or an ancestor, destroying).
//    Leaving ends its contacts at once (see PhysicsWorld2D.h, "Exits").
//  - Without a body (Rigidbody2D on the object or a parent) a collider is
//    static: it stays where its transform puts it, and scripts may move it by
//    setting the transform every frame (it then acts as a kinematic collider).
//  - A trigger reports overlaps (ITriggerListener) and never pushes; a solid
//    collider pushes dynamic bodies out of it (and is pushed, on a dynamic body).
//  - A collider whose shape is degenerate (a box or polygon of no area, fewer
//    than 3 distinct polygon points, fewer than 2 distinct edge points, a
//    negative radius) is registered but never overlaps nor is hit. A circle of
//    radius 0 is a point.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/Pose2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TransformWatcher.h"

class b2Shape;

namespace engine {

class ICollisionListener;
class ITriggerListener;

class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public Component, public TransformWatcher {
 public:
  ~Collider2D() override;

  virtual ColliderShape2D shapeType() const = 0;

  Vector2 offset() const { return offset_; }
  void offset(Vector2 value);
  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool value) { isTrigger_ = value; }
  // The object's layer (read in every pair search: inline).
  int layer() const { return gameObject()->layer(); }

  // The nearest enabled Rigidbody2D on this object or a parent, or null. Found
  // when this collider is enabled and when a body in its parents is enabled or
  // disabled.
  Rigidbody2D* attachedRigidbody() const { return body_; }
  // The world this collider is registered in, or null while it takes no part.
  PhysicsWorld2D* world() const { return world_; }

  // World bounding box of the current shape (brought up to date by this call).
  Vector2 boundsMin() const;
  Vector2 boundsMax() const;
  // Whether the world point lies inside (or on) the shape. Edges contain no points.
  bool OverlapPoint(Vector2 point) const;
  // The colliders of `mask` overlapping this one, itself excluded, each once,
  // in world order (see PhysicsWorld2D::OverlapCollider). Returns the count.
  int OverlapCollider(LayerMask mask, std::vector<Collider2D*>& results) const;

 public:  // hooks
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 protected:
  Collider2D() = default;
  // Subclasses call this after a shape parameter changed.
  void ShapeChanged();
  // Reads the pose and rebuilds the world shapes (the world does this for moved colliders).
  void Sync();
  // Rebuilds the world-space shapes from the pose; sets valid_ and the bounds.
  virtual void BuildWorldShapes(const Pose2D& pose) = 0;
  virtual int ShapeCount() const = 0;
  virtual const b2Shape& ShapeAt(int index) const = 0;

  void SetBounds(float minX, float minY, float maxX, float maxY) {
    minX_ = minX;
    minY_ = minY;
    maxX_ = maxX;
    maxY_ = maxY;
  }

  bool valid_ = false;  // has at least one usable shape
  // Circle fast path (set by CircleCollider2D).
  bool isCircle_ = false;
  float circleX_ = 0, circleY_ = 0, circleR_ = 0;

 private:
  friend class PhysicsWorld2D;
  friend class Rigidbody2D;

  void ResolveBody();
  // OverlapPoint without the sync (the world has synced).
  bool ContainsPoint(Vector2 point) const;

  Vector2 offset_;
  bool isTrigger_ = false;
  // World-space bounds of the shapes, as of the last Sync.
  float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  // World bookkeeping.
  PhysicsWorld2D* world_ = nullptr;
  Rigidbody2D* body_ = nullptr;
  GameObject* bodyObject_ = nullptr;  // body_'s object when it is another object
  std::uint32_t serial_ = 0;  // registration serial; 0 while not registered
  std::uint32_t proxy_ = 0;   // index in the world's proxy array
  std::uint32_t pairCount_ = 0;
  bool queued_ = false;       // in the world's list of moved colliders
  bool watching_ = false;
  // The listeners of the collider's object and of its body's object, looked up
  // again only when that object's components change: notifications come for
  // every overlapping pair every step, and the lookups are casts. The
  // interfaces are kept as cast, so that a call casts nothing.
  struct ListenerCache {
    const GameObject* object = nullptr;
    std::uint32_t version = 0;
    std::uint64_t seen = 0;  // GameObject::anyComponentsVersion() when last found current
    std::vector<ITriggerListener*> triggers;
    std::vector<ICollisionListener*> collisions;
    // The first of each (null: none), read without reaching the lists.
    ITriggerListener* firstTrigger = nullptr;
    ICollisionListener* firstCollision = nullptr;
    bool triggerStay = false;  // one of `triggers` hears stays
  };
  ListenerCache ownListeners_, bodyListeners_;
};

}  // namespace engine
