/*
 * Launches a shell from the drone to where the target stands now, passing on the attack's damager
 * and layers.
 */
#include "GamePlay/Character/Drone/Zagg/Zagg_Attack.h"

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Drone/Zagg/ZaggBoom.h"

void Zagg_Attack::Attack(engine::GameObject& aim) {
  auto* shell = DroneShots::Take<ZaggBoom>(bulletSource, transform()->position());
  if (!shell) return;
  shell->damager = damager();
  shell->layerTarget = layerTarget();
  shell->Fire(aim.transform().position());
}
