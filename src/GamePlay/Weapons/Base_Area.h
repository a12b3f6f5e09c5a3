#pragma once
// Base of the areas that hurt what stands in a circle around them (puddles,
// bursts, strikes): the finder's circle is centred on the area itself with
// the radius Range. One area hit hurts every accepted target inside at that
// moment once, each with its own copy of the area's record, so that a
// receiver that lowers the damage for itself leaves the next target's (and
// the next tick's) hit alone. The target list is kept between hits.
#include <vector>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class Base_Area : public Base_FindTarget {
 public:
  Damager damager;   // set by the user before the start
  float Range = 0;   // set by the user before the start

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }

  // Hurts every target inside now; returns how many took the hit.
  int AreaHit();

 private:
  std::vector<engine::GameObject*> targets_;
};
