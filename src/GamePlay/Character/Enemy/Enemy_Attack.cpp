#include "GamePlay/Character/Enemy/Enemy_Attack.h"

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
  if (changed) damageCurrent = d;
}

void Enemy_Attack::OnUpdate() {
  if (t < timeAttack || (affect && affect->countFreeze > 0)) {
    t += engine::Time::deltaTime();
    return;
  }
  t = 0.0f;
  if (!col) return;
  col->OverlapCollider(layerTarget, cols);
  for (engine::Collider2D* c : cols) {
    if (auto* target = c->gameObject()->GetComponent<IDamageable>()) {
      Damager hit(damageCurrent, this);
      target->TakeDamage(hit);
    }
  }
}
