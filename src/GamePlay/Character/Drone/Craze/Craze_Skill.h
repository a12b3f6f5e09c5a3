#pragma once
// Craze's skill: for the record's skill time, two shells a frame at opposite
// points of a circle of `radius` around the drone, the pair turning at
// speedRotate radians a second; each shell bows at random up to 3 to either
// side, lands within rangeFire of its point and explodes in a circle of
// rangeExplosive with the skill's damage. Using it again starts it afresh.
// While the stage stands still it throws nothing.
#include <engine/routine/Routine.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"

class Craze_Skill : public Drone_Skill {
 public:
  static constexpr float radius = 3.0f;
  static constexpr float rangeExplosive = 1.0f;
  static constexpr float rangeFire = 1.0f;
  const engine::Template* bulletSource = nullptr;  // template: a BulletCurve
  engine::LayerMask layerTarget;                   // template
  float speedRotate = 6.0f;                        // template: radians a second

  void Action() override;

 private:
  engine::Routine IEAction(float timeSkill);
  engine::Routine IEFire(float damage);
  engine::RoutineHandle fireAction;
};
