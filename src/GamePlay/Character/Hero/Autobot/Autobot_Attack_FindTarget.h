#pragma once
// The autobot gun's finder: around the gun itself, within 7 units.
#include "GamePlay/Character/Base_FindTarget.h"

class Autobot_Attack_FindTarget : public Base_FindTarget {
 public:
  engine::Vector2 posCheck() const override { return engine::Vector2(transform()->position()); }
  float range() const override { return 7.0f; }
};
