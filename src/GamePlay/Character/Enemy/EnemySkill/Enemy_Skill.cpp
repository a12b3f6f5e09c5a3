/*
 * Gives the timed abilities their shared state: the Enemy_Affect found at creation and the damage
 * computed at start.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Skill.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/EnemyScaling.h"
#include "GamePlay/Character/Enemy/Enemy_Affect.h"
#include "Scripts/Datas/GameSetup.h"

// An enemy without Enemy_Affect counts as never frozen.
bool Enemy_Skill::canAction() const { return !affect || affect->countFreeze <= 0; }

void Enemy_Skill::Caculate() {
  // The result goes to damageCurrent and not back into damage, so calling this again does not
  // compound the scaling.
  damageCurrent = EnemyScaling::SkillDamage(damage, GameSetup::stageSelected, GameSetup::gameLevel);
}

void Enemy_Skill::OnCreate() { affect = GetComponent<Enemy_Affect>(); }

void Enemy_Skill::OnStart() { Caculate(); }
