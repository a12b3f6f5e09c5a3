#pragma once
// Satt's skill: while skill time is left, a star of six boomerangs every
// 0.3 s, each out 7 units and back to the drone with the skill's damage; the
// star's turn goes from a full turn to none over the skill (a time of 2 gives
// 7 volleys). Using it again starts it afresh.
#include <engine/routine/Routine.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"

class Satt_Skill : public Drone_Skill {
 public:
  const engine::Template* bulletSource = nullptr;  // template: a Boomerang
  engine::LayerMask layerTarget;                   // template

  void Action() override;

 private:
  engine::Routine IEAction(float timeSkill, float damage);
};
