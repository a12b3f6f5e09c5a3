/*
 * On knock-down, takes an object from the pool where the enemy fell and starts the Burn it
 * carries.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Poison.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Weapons/Burn.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Enemy_Poison::OnStart() {
  if (auto* receiver = GetComponent<Base_TakeDamage>()) receiver->onKnockedDown.Add([this] { OnKnockedDown(); });
}

void Enemy_Poison::OnKnockedDown() {
  engine::GameObject* o = PoolingManager::GetObjectPooled(poisonSource, transform()->position());
  auto* burn = o ? o->GetComponent<Burn>() : nullptr;
  if (!burn) return;
  // A pooled object may still hold the values of an earlier use, so damage, radius and lifetime
  // are written before Action starts the burn.
  burn->damager = Damager(damage, this);
  burn->Range = range;
  burn->timeLife = timeLife;
  burn->Action();
}
