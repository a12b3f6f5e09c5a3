#pragma once
// A closed polygon through `points` (object-local, offset added), convex or
// not, in either winding. Points may be set at run time. A convex polygon of at
// most 8 points is one shape; any other is cut into triangles (ear clipping),
// which together cover the same area. A self-crossing outline is not supported.
#include <array>
#include <vector>

#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();
  explicit PolygonCollider2D(std::vector<Vector2> pts);

  ColliderShape2D shapeType() const override { return ColliderShape2D::Polygon; }
  const std::vector<Vector2>& points() const { return points_; }
  void points(std::vector<Vector2> value);
  // Number of convex pieces the outline was cut into.
  int pieceCount() const { return static_cast<int>(pieces_.size()); }

 protected:
  void BuildWorldShapes(const Pose2D& pose) override;
  int ShapeCount() const override { return static_cast<int>(shapes_.size()); }
  const b2Shape& ShapeAt(int index) const override { return shapes_[static_cast<std::size_t>(index)]; }

 private:
  struct Piece {
    std::array<Vector2, 8> v;
    int count = 0;
  };
  void Decompose();

  std::vector<Vector2> points_;
  std::vector<Piece> pieces_;
  std::vector<b2PolygonShape> shapes_;  // usable pieces in world space
};

}  // namespace engine
