#pragma once
// The hell-fire burst: shown at a uniform scale of Range, it hurts what
// stands in its circle once, 0.2 s after Fire, and goes out 2 s after that.
#include <engine/routine/Routine.h>

#include "GamePlay/Weapons/Base_Area.h"

class HellBurn : public Base_Area {
 public:
  void Fire();

 private:
  engine::Routine IEFire();
};
