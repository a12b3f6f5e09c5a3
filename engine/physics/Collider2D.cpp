/*
 * Ties a collider to its scene's physics world: enabling registers it, disabling or destruction
 * removes it, and shape or transform changes are reported while it is registered. Shapes and
 * bounds are cached in world space, so public geometry getters call Sync first, whereas
 * ContainsPoint relies on its caller having done so.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_shape.h>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Collider2D::~Collider2D() {
  // OnDisable has normally run; this covers a component freed while registered.
  if (world_) world_->Unregister(*this);
  if (watching_) transform()->RemoveWatcher(this);
}

void Collider2D::offset(Vector2 value) {
  offset_ = value;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  // Outside a world there is nothing to notify; the getters rebuild on demand.
  if (world_) world_->NoteMoved(*this);
}

void Collider2D::OnTransformChanged() {
  // A collider already in the moved list needs no second entry, however often its transform
  // changes before the list is handled.
  if (world_ && !queued_) world_->NoteMoved(*this);
}

void Collider2D::Sync() { BuildWorldShapes(Pose2D::Of(*transform())); }

void Collider2D::ResolveBody() {
  body_ = nullptr;
  bodyObject_ = nullptr;
  // The search starts at the collider's own object and climbs, so the nearest simulated body wins;
  // bodies that are not simulated are passed over.
  for (Transform* t = transform(); t; t = t->parent()) {
    for (const auto& comp : t->gameObject()->components())
      if (auto* b = dynamic_cast<Rigidbody2D*>(comp.get()); b && b->simulated()) {
        body_ = b;
        bodyObject_ = b->gameObject() != gameObject() ? b->gameObject() : nullptr;
        return;
      }
  }
}

void Collider2D::OnEnable() {
  Scene* s = gameObject()->scene();
  // Without a scene there is no world to join, so world_ stays as it was.
  if (!s) return;
  s->Extension<PhysicsWorld2D>().Register(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->Unregister(*this);
}

Vector2 Collider2D::boundsMin() const {
  const_cast<Collider2D*>(this)->Sync();
  return {minX_, minY_};
}

Vector2 Collider2D::boundsMax() const {
  const_cast<Collider2D*>(this)->Sync();
  return {maxX_, maxY_};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  const_cast<Collider2D*>(this)->Sync();
  return ContainsPoint(point);
}

bool Collider2D::ContainsPoint(Vector2 point) const {
  if (!valid_) return false;
  if (isCircle_) {
    // Comparing squared distances avoids a square root, and <= includes the rim; a circle of
    // radius 0 contains just its centre.
    const float dx = point.x - circleX_, dy = point.y - circleY_;
    return dx * dx + dy * dy <= circleR_ * circleR_;
  }
  // The shapes already hold world coordinates, so applying the object's pose here would move them
  // twice.
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  for (int i = 0; i < ShapeCount(); ++i)
    if (ShapeAt(i).TestPoint(identity, b2Vec2(point.x, point.y))) return true;
  return false;
}

int Collider2D::OverlapCollider(LayerMask mask, std::vector<Collider2D*>& results) const {
  if (!world_) {
    // Clearing keeps a reused vector from showing hits of an earlier query.
    results.clear();
    return 0;
  }
  return world_->OverlapCollider(*this, mask, results);
}

}  // namespace engine
