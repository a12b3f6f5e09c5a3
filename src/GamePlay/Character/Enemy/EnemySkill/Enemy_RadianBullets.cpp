/*
 * Fires a ring of pooled bullets from a routine that starts at each spawn and loops through the
 * interval, the freeze test and the volley.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_RadianBullets.h"

#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Enemy_RadianBullets::OnObjectInited() { StartRoutine(IEAttack()); }

engine::Routine Enemy_RadianBullets::IEAttack() {
  for (;;) {
    co_await engine::Wait::Seconds(timeAttack);
    // A freeze that outlasts the interval only delays the volley; the next interval starts after
    // it is fired.
    co_await engine::Wait::Until([this] { return canAction(); });
    Fire();
  }
}

void Enemy_RadianBullets::Fire() {
  const engine::Vector3 center = transform()->position();
  for (int i = 0; i < countFire; ++i) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, center);
    auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
    if (!bullet) continue;
    // With 7 shots, shot 1 is at 360 / 7 = 51 degrees and shot 6 at 2160 / 7 = 308, which leaves a
    // last gap of 52.
    const float a = static_cast<float>(Angle(i, countFire)) * engine::Mathf::Deg2Rad;
    bullet->damager = damager();
    bullet->layerTarget = layerTarget;
    bullet->Fire({center.x + 20.0f * std::cos(a), center.y + 20.0f * std::sin(a), center.z});
  }
}
