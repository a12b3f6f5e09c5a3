#pragma once
// A lightning bolt that strikes a point: every target within Range of it is
// hurt once; the bolt shows for 2 s and goes out.
#include <vector>

#include <engine/math/Vector3.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class PointerLightning : public Base_FindTarget {
 public:
  Damager damager;
  float Range = 0.0f;

  void Fire(engine::Vector3 point);

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }

 private:
  std::vector<engine::GameObject*> targets_;  // reused by every strike
};
