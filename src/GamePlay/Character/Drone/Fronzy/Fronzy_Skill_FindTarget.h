#pragma once
// The freeze ring's finder: the circle of radius Range around its own place
// (the ring sets Range at every pass).
#include "GamePlay/Character/Base_FindTarget.h"

class Fronzy_Skill_FindTarget : public Base_FindTarget {
 public:
  float Range = 0.0f;

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
};
