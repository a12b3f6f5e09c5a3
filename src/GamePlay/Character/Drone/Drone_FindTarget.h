#pragma once
// The drone's finder: the circle of radius Range around the drone (Range is 0
// until the attack sets it from the record's range on its first frame).
#include "GamePlay/Character/Base_FindTarget.h"

class Drone_FindTarget : public Base_FindTarget {
 public:
  float Range = 0.0f;

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
};
