/*
 * Runs a routine from each spawn that raises the enemy's Base_Shield at intervals.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Shield.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Shield.h"

void Enemy_Shield::OnCreate() {
  // The base call finds the Enemy_Affect that canAction reads; without it the shield would come up
  // even while frozen.
  Enemy_Skill::OnCreate();
  immunity = GetComponent<Base_Shield>();
}

void Enemy_Shield::OnObjectInited() { StartRoutine(IEShield()); }

engine::Routine Enemy_Shield::IEShield() {
  for (;;) {
    co_await engine::Wait::Seconds(timeAttack);
    co_await engine::Wait::Until([this] { return canAction(); });
    if (immunity) immunity->Shield(timeShield);
  }
}
