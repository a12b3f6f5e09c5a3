#pragma once
// One hit record. Attackers build it and hand it by reference to TakeDamage; a
// projectile keeps the record its firer gave it and hands that same record to
// every target it meets, so receivers must not rely on changing it for
// themselves only. Areas and explosions hand each target of a hit its own
// copy of the record they keep (ShotHit::HitEach).
#include <engine/scene/Component.h>

#include "GamePlay/Character/DamagerInfo.h"

class Damager {
 public:
  Damager() = default;
  Damager(float damage_, engine::Component* taker_, DamagerInfo info_ = DamagerInfo::none)
      : damage(damage_), taker(taker_), info(info_) {}

  float damage = 0.0f;
  engine::Component* taker = nullptr;  // the component that deals the hit
  DamagerInfo info = DamagerInfo::none;
};
