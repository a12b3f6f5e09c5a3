#pragma once
// The energy block's finder: every enemy within 10 of the weapon itself.
#include "GamePlay/Character/Base_FindTarget.h"

class EnergyBlock_Attack_FindTarget : public Base_FindTarget {
 public:
  engine::Vector2 posCheck() const override;
  float range() const override { return 10.0f; }
};
