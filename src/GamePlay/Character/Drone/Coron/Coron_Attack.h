#pragma once
// Coron strikes its target with a chain lightning from where it stands.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"

class Coron_Attack : public Drone_Attack {
 public:
  const engine::Template* lightningSource = nullptr;  // template: a LightningStrike

  void Attack(engine::GameObject& aim) override;
};
