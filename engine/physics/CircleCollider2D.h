#pragma once
// A circle of `radius` around the object's position plus `offset`. The radius
// may change at run time; the world sees the new size at its next query or step.
#include <box2d/b2_circle_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float r) : radius_(r) {}

  ColliderShape2D shapeType() const override { return ColliderShape2D::Circle; }
  float radius() const { return radius_; }
  void radius(float value);
  // World centre and radius (scale applied), brought up to date by this call.
  Vector2 worldCenter() const;
  float worldRadius() const;

 protected:
  void BuildWorldShapes(const Pose2D& pose) override;
  int ShapeCount() const override { return valid_ ? 1 : 0; }
  const b2Shape& ShapeAt(int) const override { return shape_; }

 private:
  float radius_ = 0.5f;
  b2CircleShape shape_;
};

}  // namespace engine
