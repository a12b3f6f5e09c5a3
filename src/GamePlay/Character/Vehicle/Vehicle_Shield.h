#pragma once
// The shield vehicle: each time a shield on the hero for a while.
#include <engine/scene/Object.h>

#include "GamePlay/Character/Vehicle/Vehicle_Auto_Attack.h"

class Vehicle_Shield : public Vehicle_Auto_Attack {
 public:
  engine::Ref<engine::GameObject> shieldObj;  // template: the vehicle's own glow

  void Attack() override;
};
