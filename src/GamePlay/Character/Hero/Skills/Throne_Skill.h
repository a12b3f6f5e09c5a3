#pragma once
// Throne: immune and twice as fast for the skill's time.
#include "GamePlay/Character/Hero/Hero_Skill.h"

class Hero_Immune;
class Hero_Speedup;

class Throne_Skill : public Hero_Skill {
 public:
  Hero_Immune* immune = nullptr;
  Hero_Speedup* speedup = nullptr;

  float timeSkill() const;
  void Action() override;

 public:  // hooks
  void OnCreate() override;
};
