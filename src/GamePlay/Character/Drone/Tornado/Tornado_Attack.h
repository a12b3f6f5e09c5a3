#pragma once
// Tornado sends one pushing tornado 20 units toward its target.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"

class Tornado_Attack : public Drone_Attack {
 public:
  const engine::Template* tornadoStormSource = nullptr;  // template: a TornadoStorm

  void Attack(engine::GameObject& aim) override;
};
