#pragma once
// Marks the hero's spot, leaps off the map for 1.5 s and lands on the mark,
// hurting everything within `range` of the landing once.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

class Boss_Jump : public engine::Component, public IBossAction {
 public:
  static constexpr float kAwayX = 1000.0f;  // where the boss waits in the air, far off the map
  engine::LayerMask layerTarget;
  const engine::Template* hintSource = nullptr;   // the landing mark
  const engine::Template* smokeSource = nullptr;  // take-off and landing dust
  engine::Animator* anim = nullptr;
  float damage = 10000.0f;
  float range = 4.0f;

  bool CanAction() override { return true; }
  float Action() override;

 private:
  engine::Routine IEAction();
  void Land(engine::Vector3 p);
  std::vector<engine::Collider2D*> cols_;
};
