/*
 * Fires a pooled bullet from the muzzle, or the vehicle's own position without one, giving it
 * target layers and damage before Fire; no bullet means the attack is skipped.
 */
#include "GamePlay/Character/Vehicle/Vehicle_MachineGun_Attack.h"

#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Vehicle_MachineGun_Attack::Attack(engine::GameObject& t) {
  const engine::Vector3 from = posAttack ? posAttack->position() : transform()->position();
  engine::GameObject* o = bulletSource ? PoolingManager::GetObjectPooled(bulletSource, from) : nullptr;
  auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
  if (!bullet) return;
  bullet->layerTarget = layerTarget;
  bullet->damager = damager();
  bullet->Fire(t.transform().position());
}
