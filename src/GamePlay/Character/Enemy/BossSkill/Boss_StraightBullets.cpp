/*
 * Fires a series of single shots from a routine started by Action(), with OnUpdate turning the gun
 * toward the hero while the action flag is up. The flag goes up before the first wait, so the gun
 * is already turning when the shots begin.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_StraightBullets.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

float Boss_StraightBullets::Action() {
  StopAllRoutines();
  StartRoutine(IEAction());
  // 1.0 s of aiming plus 5 x 0.5 s of shots.
  return 3.5f;
}

void Boss_StraightBullets::OnUpdate() {
  if (action && gun) BossAim::TurnToHero(*gun, transform()->position(), 10.0f * engine::Time::deltaTime());
}

engine::Routine Boss_StraightBullets::IEAction() {
  action = true;
  co_await engine::Wait::Seconds(1.0f);
  for (int i = 0; i < 5; ++i) {
    const engine::Vector3 center = transform()->position();
    const engine::Vector2 d = BossAim::DirectionToHero(center);
    const engine::Vector3 muzzle = posAttack ? posAttack->position() : center;
    if (engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, muzzle)) {
      if (auto* bullet = o->GetComponent<Bullet>()) {
        bullet->damager = Damager(damage, this);
        bullet->layerTarget = layerTarget;
        // The target lies 20 units from the boss's centre, not from the muzzle: centre (1, 2) and
        // direction (0, 1) give (1, 22).
        bullet->Fire(engine::Vector3{center.x + 20.0f * d.x, center.y + 20.0f * d.y, center.z});
      }
    }
    // Outside the bullet checks, so the sound and the rhythm go on even when no bullet was
    // obtained.
    AudioManager::PlaySoundStatic("strong_shoots");
    co_await engine::Wait::Seconds(0.5f);
  }
  action = false;
}
