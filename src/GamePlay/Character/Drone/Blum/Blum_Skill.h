#pragma once
// Blum's skill leaves an immortality circle of the record's reach where the
// drone is, for the record's skill time.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"

class Blum_Skill : public Drone_Skill {
 public:
  const engine::Template* immortalCircleSource = nullptr;  // template: an ImmortalCircle

  void Action() override;
};
