/*
 * Repeats a wait and a single aimed shot for as long as the routine started at init runs. Damage
 * and target layer come from the enemy's own skill settings.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_ClusterBullets.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Enemy_ClusterBullets::OnObjectInited() { StartRoutine(IEAttack()); }

engine::Routine Enemy_ClusterBullets::IEAttack() {
  for (;;) {
    co_await engine::Wait::Seconds(timeAttack);
    // Holds a due shot back instead of dropping it: it leaves as soon as canAction() allows, and
    // the next timeAttack counts from there.
    co_await engine::Wait::Until([this] { return canAction(); });
    Fire();
  }
}

void Enemy_ClusterBullets::Fire() {
  const engine::Vector3 center = transform()->position();
  const engine::Vector2 d = BossAim::DirectionToHero(center);
  engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, posAttack ? posAttack->position() : center);
  auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
  if (!bullet) return;
  bullet->damager = damager();
  bullet->layerTarget = layerTarget;
  // From centre (0, 0) with direction (0.6, 0.8) the target is (12, 16), whatever the muzzle's
  // offset.
  bullet->Fire({center.x + 20.0f * d.x, center.y + 20.0f * d.y, center.z});
}
