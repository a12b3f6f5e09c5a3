#pragma once
// Zagg's skill looks for targets within 20 of the live hero.
#include "GamePlay/Character/Base_FindTarget.h"

class Zagg_Skill_FindTarget : public Base_FindTarget {
 public:
  engine::Vector2 posCheck() const override;
  float range() const override { return 20.0f; }
};
