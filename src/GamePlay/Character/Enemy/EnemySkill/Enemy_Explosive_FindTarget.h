#pragma once
// The exploder's blast circle: Range around the enemy.
#include "GamePlay/Character/Base_FindTarget.h"

class Enemy_Explosive_FindTarget : public Base_FindTarget {
 public:
  float Range = 3.0f;

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
};
