#pragma once
// Satt throws one boomerang toward its target: out 7 units and back to the drone.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"

class Satt_Attack : public Drone_Attack {
 public:
  const engine::Template* bulletSource = nullptr;  // template: a Boomerang

  void Attack(engine::GameObject& aim) override;
};
