#pragma once
// The boss's bouncing beam. Setup lays its path from where it stands along a
// direction, mirrored at the surface of up to 4 walls (colliders carrying a
// Wall; a blocker that is not a wall ends the path at the wall point before
// it), and shows it as a hint line; Fire turns it into the live beam for 4 s,
// hurting every target that enters it once per entry; TurnOff hides it (the
// object stays active for its user to end).
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"

namespace engine {
class EdgeCollider2D;
class LineRenderer;
}  // namespace engine

class LaserReflection : public engine::Component, public engine::ITriggerListener {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  engine::LayerMask layerBlock;
  engine::LineRenderer* lineHint = nullptr;
  engine::LineRenderer* line = nullptr;
  engine::EdgeCollider2D* col = nullptr;

  int countReflect = 4;
  std::vector<engine::Vector3> points;
  std::vector<engine::Vector2> pointsV2;

  void Setup(engine::Vector2 direction);
  void Fire();
  void TurnOff();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
