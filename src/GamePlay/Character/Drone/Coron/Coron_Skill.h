#pragma once
// Coron's skill heals the live hero by the record's heal once a second while
// less than the skill time has passed (a time of 5 heals at 0, 1, 2, 3 and
// 4 s). Using it again starts the count afresh.
#include <engine/routine/Routine.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"

class Coron_Skill : public Drone_Skill {
 public:
  void Action() override;

 private:
  engine::Routine IEAction(float timeSkill, float heal);
};
