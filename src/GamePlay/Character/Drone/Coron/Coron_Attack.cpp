/*
 * Sets up a pooled bolt with damage and layers, then fires it with the drone's transform and the
 * target object, not with fixed points.
 */
#include "GamePlay/Character/Drone/Coron/Coron_Attack.h"

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Weapons/LightningStrike.h"

void Coron_Attack::Attack(engine::GameObject& aim) {
  auto* bolt = DroneShots::Take<LightningStrike>(lightningSource, transform()->position());
  if (!bolt) return;
  bolt->damager = damager();
  bolt->layerTarget = layerTarget();
  bolt->Fire(transform(), &aim);
}
