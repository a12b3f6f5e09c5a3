/*
 * Takes a pooled bullet at the muzzle, or at the vehicle's own position without one, and fires it
 * at the spot where the target stands now.
 */
#include "GamePlay/Character/Vehicle/Vehicle_FreezeGun_Attack.h"

#include "GamePlay/Weapons/BulletFreeze.h"
#include "Scripts/Datas/Characters/VehicleFreezeData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Vehicle_FreezeGun_Attack::Attack(engine::GameObject& t) {
  const engine::Vector3 from = posAttack ? posAttack->position() : transform()->position();
  engine::GameObject* o = bulletSource ? PoolingManager::GetObjectPooled(bulletSource, from) : nullptr;
  auto* bullet = o ? o->GetComponent<BulletFreeze>() : nullptr;
  if (!bullet) return;
  bullet->layerTarget = layerTarget;
  bullet->damager = damager();
  // The base class holds the general range record, so the freeze time needs this cast; another
  // kind gives 0.
  const auto* freeze = dynamic_cast<const VehicleFreezeData*>(data.get());
  bullet->timeFreeze = freeze ? freeze->timeFreeze : 0.0f;
  bullet->Fire(t.transform().position());
}
