/*
 * Sends a tornado from the drone toward the target's current place, with the attack's damager and
 * layers.
 */
#include "GamePlay/Character/Drone/Tornado/Tornado_Attack.h"

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Weapons/TornadoStorm.h"

void Tornado_Attack::Attack(engine::GameObject& aim) {
  auto* tornado = DroneShots::Take<TornadoStorm>(tornadoStormSource, transform()->position());
  if (!tornado) return;
  tornado->damager = damager();
  tornado->layerTarget = layerTarget();
  tornado->Fire(aim.transform().position());
}
