#pragma once
// The magnetic aura's finder: every target within Range of the weapon itself.
#include "GamePlay/Character/Base_FindTarget.h"

class Magnetic_FindTarget : public Base_FindTarget {
 public:
  float Range = 0.0f;  // set by the weapon before each pulse

  engine::Vector2 posCheck() const override { return engine::Vector2(transform()->position()); }
  float range() const override { return Range; }
};
