/*
 * Routes each hit either to the segment bar or to the base intake, depending on whether
 * Enemy_Knots still has a segment.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Knots_TakeDamage.h"

#include <algorithm>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Knots.h"

void Enemy_Knots_TakeDamage::OnCreate() {
  Base_TakeDamage::OnCreate();
  enemy_Knots = GetComponent<Enemy_Knots>();
}

void Enemy_Knots_TakeDamage::TakeDamage(Damager& damager) {
  // An empty bar ignores hits, so no second segment can break in the 0.2 s before the refill.
  if (!data || data->hp <= 0.0f) return;
  if (!enemy_Knots || !enemy_Knots->hasKnot()) {
    Base_TakeDamage::TakeDamage(damager);
    return;
  }
  // The cap matters for negative damage: at 90 of 100, damage of -20 would give 110 and is cut to
  // 100.
  data->hpCurrent(std::min(data->hp - damager.damage, data->maxHp));
  if (data->hp > 0.0f) return;
  enemy_Knots->RemoveKnot();
  Invoke("Refill", 0.2f, [this] {
    if (data) data->hpCurrent(data->maxHp);
  });
}
