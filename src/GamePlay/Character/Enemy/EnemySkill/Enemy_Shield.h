#pragma once
// Every timeAttack (once thawed), the enemy shields itself for timeShield.
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Skill.h"

class Base_Shield;

class Enemy_Shield : public Enemy_Skill {
 public:
  float timeShield = 5.0f;
  Base_Shield* immunity = nullptr;

  void OnObjectInited() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEShield();
};
