/*
 * Spreads one attack over a routine that takes, sets up and fires a pooled shell on each turn. The
 * target's position is read once, when the attack starts, so the volley goes on without a live
 * target.
 */
#include "GamePlay/Character/Drone/Craze/Craze_Attack.h"

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Weapons/BulletCurve.h"

void Craze_Attack::Attack(engine::GameObject& aim) { StartRoutine(IEFire(aim.transform().position())); }

engine::Routine Craze_Attack::IEFire(engine::Vector3 point) {
  for (int i = 0; i < countBulletOnTurn; ++i) {
    // A failed take skips the shell but not the wait, so later shells keep their timing and bow.
    if (auto* shell = DroneShots::Take<BulletCurve>(bulletSource, transform()->position())) {
      shell->damager = damager();
      shell->layerTarget = layerTarget();
      shell->curve = static_cast<float>(i) + 0.5f - static_cast<float>(countBulletOnTurn) / 2.0f;
      shell->Range = rangeExplosive;
      const float a = engine::Random::Range(-1.0f, 1.0f);
      const float b = engine::Random::Range(-1.0f, 1.0f);
      shell->Fire(point + engine::Vector3{a * rangeFire, b * rangeFire, 0.0f});
    }
    co_await engine::Wait::Seconds(0.1f);
  }
}
