#pragma once
// A small blast where the enemy falls, within 2, only in very hard normal
// stages while the remote switch type_very_hard_mode is 1.
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ExplosiveOnDie.h"

class Enemy_ExplosiveOnDieHardMode : public Enemy_ExplosiveOnDie {
 public:
  Enemy_ExplosiveOnDieHardMode() { rangeExplosive_ = 2.0f; }
  // Whether this run's enemies blast on death.
  static bool Active();

 protected:
  bool Subscribes() const override { return Active(); }
};
