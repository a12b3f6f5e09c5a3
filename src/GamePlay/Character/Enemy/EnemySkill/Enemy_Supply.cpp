/*
 * Finds the damage receiver at creation and subscribes to its knock-down event at start; the
 * handler takes a crate from the pool at the enemy's position.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Supply.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Enemy_Supply::OnCreate() { takeDamage = GetComponent<Base_TakeDamage>(); }

void Enemy_Supply::OnStart() {
  if (takeDamage) takeDamage->onKnockedDown.Add([this] { OnKnockedDown(); });
}

void Enemy_Supply::OnKnockedDown() { PoolingManager::GetObjectPooled(boxSource, transform()->position()); }
