/*
 * Deals timed contact damage to whatever touches the enemy. The trigger notifications maintain the
 * list cols, OnUpdate walks it when the timer is due, and each spawn resets the timer and works
 * out the damage again.
 */
#include "GamePlay/Character/Enemy/Enemy_Attack.h"

#include <algorithm>

#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/EnemyScaling.h"
#include "GamePlay/Character/Enemy/Enemy_Affect.h"
#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/Datas/GameSetup.h"

void Enemy_Attack::OnCreate() {
  affect = GetComponent<Enemy_Affect>();
  col = GetComponent<engine::Collider2D>();
}

void Enemy_Attack::OnObjectInited() {
  t = 0.0f;
  Caculate();
}

void Enemy_Attack::Caculate() {
  bool changed = false;
  const float d = EnemyScaling::ContactDamage(damage, ratioDamageWithStage, GameSetup::gameMode, GameSetup::stageSelected,
                                              GamePlay_SpawnEnemies::CurrentWave(), GameSetup::gameLevel, changed);
  // With no change reported, damageCurrent keeps its previous value.
  if (changed) damageCurrent = d;
}

void Enemy_Attack::OnUpdate() {
  // The timer runs on during a freeze, so a hit that came due meanwhile lands on the first update
  // after the thaw. With timeAttack 0.1 and frames of 0.04 s, t reaches 0.12 on the third update
  // and the hit comes on the fourth.
  if (t < timeAttack || (affect && affect->countFreeze > 0)) {
    t += engine::Time::deltaTime();
    return;
  }
  t = 0.0f;
  if (!col) return;
  // By index: a hit may end a contact (its exit comes at once).
  for (std::size_t i = 0; i < cols.size(); ++i) {
    engine::Collider2D* c = cols[i];
    if (!layerTarget.Contains(c->gameObject()->layer())) continue;
    if (auto* target = c->gameObject()->GetComponent<IDamageable>()) {
      // TakeDamage gets the record by non-const reference and may alter it, so each target has its
      // own.
      Damager hit(damageCurrent, this);
      target->TakeDamage(hit);
    }
  }
}

void Enemy_Attack::OnTriggerEnter2D(engine::Collider2D& other) {
  if (col && col->isActiveAndEnabled()) cols.push_back(&other);
}

void Enemy_Attack::OnTriggerExit2D(engine::Collider2D& other) {
  // An enter that came while the enemy's collider was disabled was not kept, so its exit may find
  // nothing to erase.
  if (auto it = std::find(cols.begin(), cols.end(), &other); it != cols.end()) cols.erase(it);
}
