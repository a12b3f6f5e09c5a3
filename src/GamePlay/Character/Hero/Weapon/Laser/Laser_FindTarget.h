#pragma once
// The laser gun's finder: around the live hero, within `Range` (10), nearest
// first.
#include <vector>

#include "GamePlay/Character/Hero/Weapon/Hero_FindTarget.h"

class Laser_FindTarget : public Hero_FindTarget {
 public:
  std::vector<engine::GameObject*> FindTargets() override {
    std::vector<engine::GameObject*> out;
    FindTargetsSorted(out);
    return out;
  }
};
