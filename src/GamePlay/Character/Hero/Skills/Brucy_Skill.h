#pragma once
// Brucy: for the skill's time, three bullets every frame, each from a random
// whole-degree direction around the hero, flying outward. A press restarts it.
#include <engine/scene/Layers.h>
#include <engine/routine/Routine.h>

#include "GamePlay/Character/Hero/Hero_Skill.h"

namespace engine {
class Template;
}

class Brucy_Skill : public Hero_Skill {
 public:
  const engine::Template* bulletSource = nullptr;  // template: a Bullet
  engine::LayerMask layerTarget;                   // template
  engine::RoutineHandle fireAction;

  float timeAction() const;
  void Action() override;

 private:
  engine::Routine IEAction(float time);
  engine::Routine IEFire();
};
