#pragma once
// Zane: for the skill's time, two rockets every frame falling at random
// points within 8 of the hero. A press restarts it.
#include <functional>

#include <engine/math/Vector3.h>
#include <engine/routine/Routine.h>

#include "GamePlay/Character/Hero/Hero_Skill.h"

namespace engine {
class Template;
}

class Zane_Skill : public Hero_Skill {
 public:
  const engine::Template* rocketSource = nullptr;  // template: a ZaneRocket
  engine::RoutineHandle fireAction;

  float timeAction() const;
  void Action() override;
  void CallRocket(engine::Vector3 position, engine::Vector3 offset, std::function<void()> callback = {});

 private:
  engine::Routine IEAction(float time);
  engine::Routine IEFire();
};
