/*
 * Runs a boss attack as a timed routine started by Action(), while OnUpdate turns the gun toward
 * the hero as long as the action flag is up. The routine raises that flag when it starts and drops
 * it after its last wait. Stopping earlier routines first keeps a repeated Action() from
 * overlapping two volleys.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_RadiatingBullets.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

float Boss_RadiatingBullets::Action() {
  StopAllRoutines();
  StartRoutine(IEAction());
  // The routine's own length, 2 x (0.5 + 5.0) s; it has to follow a change of the waits or the
  // cycle count.
  return 11.0f;
}

void Boss_RadiatingBullets::OnUpdate() {
  if (action && gun) BossAim::TurnToHero(*gun, transform()->position(), 10.0f * engine::Time::deltaTime());
}

void Boss_RadiatingBullets::Fan(engine::Vector2 d) {
  AudioManager::PlaySoundStatic("strong_shoots");
  const engine::Vector3 center = transform()->position();
  const float alpha = BossAim::Alpha(d);
  // An alpha of 30 gives shots at 140, 130, 120, 110 and 100. Bullets leave from the muzzle, but
  // their target points are laid out around the boss's centre.
  for (float offset : kOffsets) {
    const engine::Vector3 muzzle = posAttack ? posAttack->position() : center;
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, muzzle);
    auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
    if (!bullet) continue;
    bullet->damager = Damager(damage, this);
    bullet->layerTarget = layerTarget;
    bullet->Fire(BossAim::ShotPoint(center, alpha + offset));
  }
}

engine::Routine Boss_RadiatingBullets::IEAction() {
  action = true;
  for (int cycle = 0; cycle < 2; ++cycle) {
    // Taken once per cycle, so the second fan repeats the first one's direction even if the hero
    // has moved; the gun goes on turning meanwhile.
    const engine::Vector2 d = BossAim::DirectionToHero(transform()->position());
    Fan(d);
    co_await engine::Wait::Seconds(0.5f);
    Fan(d);
    co_await engine::Wait::Seconds(5.0f);
  }
  action = false;
}
