#pragma once
// Blum fires one straight piercing bullet at its target.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"

class Blum_Attack : public Drone_Attack {
 public:
  const engine::Template* bulletSource = nullptr;  // template: a Bullet

  void Attack(engine::GameObject& aim) override;
};
