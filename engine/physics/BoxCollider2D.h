#pragma once
// A rectangle of `size` centred on the object's position plus `offset`, turned
// and scaled with the object.
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 s) : size_(s) {}

  ColliderShape2D shapeType() const override { return ColliderShape2D::Box; }
  Vector2 size() const { return size_; }
  void size(Vector2 value);

 protected:
  void BuildWorldShapes(const Pose2D& pose) override;
  int ShapeCount() const override { return valid_ ? 1 : 0; }
  const b2Shape& ShapeAt(int) const override { return shape_; }

 private:
  Vector2 size_{1, 1};
  b2PolygonShape shape_;
};

}  // namespace engine
