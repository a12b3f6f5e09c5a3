#pragma once
// The heal vehicle: each time a part of the hero's full health back.
#include "GamePlay/Character/Vehicle/Vehicle_Auto_Attack.h"

class Vehicle_Heal : public Vehicle_Auto_Attack {
 public:
  void Attack() override;
};
