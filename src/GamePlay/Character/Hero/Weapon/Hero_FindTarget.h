#pragma once
// A weapon's finder that searches around the live hero (not around itself),
// within `Range`, which the weapon sets.
#include <vector>

#include "GamePlay/Character/Base_FindTarget.h"

class Hero_FindTarget : public Base_FindTarget {
 public:
  float Range = 0.0f;

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
  // The accepted targets into `out`, nearest to posCheck first.
  void FindTargetsSorted(std::vector<engine::GameObject*>& out);
  // The nearest accepted target, or null.
  engine::GameObject* FindNearest();
};
