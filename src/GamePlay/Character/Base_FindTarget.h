#pragma once
// Base of every target finder: the physics circle at posCheck() with radius
// range() on the layers of layerTarget, filtered by AcceptTarget, in the order
// the world returns them (never sorted; an object with two accepted colliders
// is listed twice).
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class Base_FindTarget : public engine::Component {
 public:
  engine::LayerMask layerTarget;  // template: the layers that can be targets

  virtual engine::Vector2 posCheck() const = 0;
  virtual float range() const = 0;
  // A new list of the accepted targets.
  virtual std::vector<engine::GameObject*> FindTargets();
  // The same into `out` (cleared first; its capacity is reused).
  void FindTargets(std::vector<engine::GameObject*>& out);
  // The first of FindTargets, or null.
  engine::GameObject* FindTarget();
  // Active, strictly nearer than range() in the plane, alive when it has a
  // Base_Data, visible when it has an IVisible, and on a target layer.
  virtual bool AcceptTarget(const engine::GameObject& target) const;

 protected:
  std::vector<engine::Collider2D*> colliders_;  // reused by every query
  std::vector<engine::GameObject*> found_;       // reused by FindTarget
};
