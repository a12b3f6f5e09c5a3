#pragma once
// Every timeAttack (once thawed), countFire shots all around, shot i at
// (i x 360) / countFire degrees in whole numbers from the x axis.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Skill.h"

class Enemy_RadianBullets : public Enemy_Skill {
 public:
  const engine::Template* bulletSource = nullptr;  // carries Bullet
  int countFire = 10;

  // The angle in degrees of shot i of n (integer division, as the designers tuned it).
  static int Angle(int i, int n) { return n > 0 ? (i * 360) / n : 0; }
  void OnObjectInited() override;
  void Fire();

 private:
  engine::Routine IEAttack();
};
