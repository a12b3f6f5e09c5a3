#pragma once
// A chain of line segments through `points` (object-local, offset added), not
// closed; two-sided and without thickness. Points may be set at run time (a
// fence, a drawn path). It never contains a point; circles and polygons overlap
// it when they touch a segment, and rays hit its segments.
#include <vector>

#include <box2d/b2_edge_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();
  explicit EdgeCollider2D(std::vector<Vector2> pts);

  ColliderShape2D shapeType() const override { return ColliderShape2D::Edge; }
  const std::vector<Vector2>& points() const { return points_; }
  void points(std::vector<Vector2> value);
  int edgeCount() const { return static_cast<int>(shapes_.size()); }

 protected:
  void BuildWorldShapes(const Pose2D& pose) override;
  int ShapeCount() const override { return static_cast<int>(shapes_.size()); }
  const b2Shape& ShapeAt(int index) const override { return shapes_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<Vector2> points_;
  std::vector<b2EdgeShape> shapes_;  // non-degenerate segments in world space
};

}  // namespace engine
