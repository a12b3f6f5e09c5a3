#pragma once
// Tornado's skill sends the record's count of tornadoes outward from the
// drone in evenly spread directions, the first along the x axis, each with
// the skill's damage.
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"

class Tornado_Skill : public Drone_Skill {
 public:
  const engine::Template* tornadoStormSource = nullptr;  // template: a TornadoStorm
  engine::LayerMask layerTarget;                         // template

  void Action() override;
};
