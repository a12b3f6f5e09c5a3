/*
 * Turns the gun to the hero during a one-second wind-up, then launches the whole fan within a
 * single frame. OnUpdate does the turning and the routine the timing; the action flag links the
 * two.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_Bumerang.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/Bumerang.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

float Boss_Bumerang::Action() {
  // A repeated call starts over from the aiming phase, so an earlier run still aiming never gets
  // to fire.
  StopAllRoutines();
  StartRoutine(IEAction());
  return 3.5f;
}

void Boss_Bumerang::OnUpdate() {
  if (action && gun) BossAim::TurnToHero(*gun, transform()->position(), 10.0f * engine::Time::deltaTime());
}

engine::Routine Boss_Bumerang::IEAction() {
  action = true;
  co_await engine::Wait::Seconds(1.0f);
  // Read after the wait, so the fan is built around the direction to the hero at launch, not at
  // the start of the wind-up.
  const engine::Vector3 center = transform()->position();
  const float alpha = BossAim::Alpha(BossAim::DirectionToHero(center));
  AudioManager::PlaySoundStatic("strong_shoots");
  for (float offset : kOffsets) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(bumerangSource, posAttack ? posAttack->position() : center);
    auto* blade = o ? o->GetComponent<Bumerang>() : nullptr;
    if (!blade) continue;
    blade->damager = Damager(damage, this);
    blade->layerTarget = layerTarget;
    blade->Fire(BossAim::ShotPoint(center, alpha + offset));
  }
  action = false;
}
