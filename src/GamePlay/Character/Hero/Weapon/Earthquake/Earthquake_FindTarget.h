#pragma once
// The earthquake's finder: every enemy within Range of the weapon itself.
#include "GamePlay/Character/Base_FindTarget.h"

class Earthquake_FindTarget : public Base_FindTarget {
 public:
  float Range = 0.0f;  // set by the weapon before each quake

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
};
