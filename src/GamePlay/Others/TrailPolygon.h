#pragma once
// Keeps the object's polygon collider in the shape of its trail, so that a
// trail acts as a trigger area. Clears the trail when the object is disabled.
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

namespace engine {
class TrailRenderer;
class PolygonCollider2D;
}  // namespace engine

class TrailPolygon : public engine::Component {
 public:
  engine::TrailRenderer* trail = nullptr;
  engine::PolygonCollider2D* polygon = nullptr;
  std::vector<engine::Vector3> points;

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  std::vector<engine::Vector2> vertices_;
};
