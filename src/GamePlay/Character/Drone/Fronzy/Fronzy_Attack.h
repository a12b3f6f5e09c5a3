#pragma once
// Fronzy fires one freezing shot at its target, freezing what it hits for the
// record's freeze time.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"

class Fronzy_Attack : public Drone_Attack {
 public:
  const engine::Template* bulletSource = nullptr;  // template: a BulletFreeze

  void Attack(engine::GameObject& aim) override;
};
