#pragma once
// Mike: every vehicle of the hero's train that can burn goes into hell fire
// for the skill's time, and a blast hurts everything within 20.
#include "GamePlay/Character/Hero/Hero_Skill.h"

namespace engine {
class Template;
}
class Knot_Head;
class Mike_Skill_FindTarget;

class Mike_Skill : public Hero_Skill {
 public:
  const engine::Template* explosiveSource = nullptr;  // template
  Knot_Head* knot_Head = nullptr;
  Mike_Skill_FindTarget* findTarget = nullptr;

  float timeAction() const;
  void Action() override;

 public:  // hooks
  void OnCreate() override;
};
