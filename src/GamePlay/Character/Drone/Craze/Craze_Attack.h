#pragma once
// Craze throws a volley of five shells 0.1 s apart at the place its target
// stood when it attacked: shell i bows i + 0.5 - 5 / 2 (-2 to 2) to the side
// and lands within rangeFire of that place in x and y, exploding in a circle
// of rangeExplosive.
#include <engine/math/Vector3.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"

class Craze_Attack : public Drone_Attack {
 public:
  static constexpr int countBulletOnTurn = 5;
  static constexpr float rangeExplosive = 1.0f;
  static constexpr float rangeFire = 0.5f;
  const engine::Template* bulletSource = nullptr;  // template: a BulletCurve

  void Attack(engine::GameObject& aim) override;

 private:
  engine::Routine IEFire(engine::Vector3 point);
};
