/*
 * Measures each frame how far the enemy is from its last drop and, past the threshold, starts a
 * pooled Burn with the scaled damage.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ScatterPoison.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/Burn.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Enemy_ScatterPoison::OnUpdate() {
  const engine::Vector2 here(transform()->position());
  if (engine::Vector2::Distance(here, pos) <= 0.5f) return;
  // Stored before the pool lookup, so a drop that fails is not tried again until the enemy has
  // moved on.
  pos = here;
  engine::GameObject* o = PoolingManager::GetObjectPooled(poisonSource, engine::Vector3{pos.x, pos.y, 0.0f});
  auto* burn = o ? o->GetComponent<Burn>() : nullptr;
  if (!burn) return;
  burn->damager = damager();
  burn->layerTarget = layerTarget;
  burn->Range = range;
  burn->timeLife = timeLife;
  burn->Action();
}
