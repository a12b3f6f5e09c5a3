/*
 * Throws a boomerang from the drone at the target's current place, passing the drone's transform
 * along for the way back.
 */
#include "GamePlay/Character/Drone/Satt/Satt_Attack.h"

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Weapons/Boomerang.h"

void Satt_Attack::Attack(engine::GameObject& aim) {
  auto* boomerang = DroneShots::Take<Boomerang>(bulletSource, transform()->position());
  if (!boomerang) return;
  boomerang->damager = damager();
  boomerang->layerTarget = layerTarget();
  boomerang->Fire(transform(), aim.transform().position());
}
