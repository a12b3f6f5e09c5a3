/*
 * On knock-down, takes two enemies from the pool close to the fallen one and initializes each.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Split.h"

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/ObjectInit.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Enemy_Split::OnStart() {
  if (auto* receiver = GetComponent<Base_TakeDamage>()) receiver->onKnockedDown.Add([this] { OnKnockedDown(); });
}

void Enemy_Split::OnKnockedDown() {
  const engine::Vector3 p = transform()->position();
  for (int i = 0; i < 2; ++i) {
    const float r1 = engine::Random::Range(-1.0f, 1.0f);
    const float r2 = engine::Random::Range(-1.0f, 1.0f);
    // Each axis is shifted on its own by up to 0.5, so the spawn area is a square: rolls of 1 and
    // 1 land about 0.71 units away.
    engine::GameObject* o = PoolingManager::GetObjectPooled(enemySource, engine::Vector3{p.x + 0.5f * r1, p.y + 0.5f * r2, 0.0f});
    if (auto* init = o ? o->GetComponent<ObjectInit>() : nullptr) init->InitObject();
  }
}
