/*
 * Takes a pooled bullet, gives it the drone's damage record and target layers, and only then fires
 * it at the target's current position.
 */
#include "GamePlay/Character/Drone/Blum/Blum_Attack.h"

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Weapons/Bullet.h"

void Blum_Attack::Attack(engine::GameObject& aim) {
  auto* bullet = DroneShots::Take<Bullet>(bulletSource, transform()->position());
  if (!bullet) return;
  bullet->damager = damager();
  bullet->layerTarget = layerTarget();
  bullet->Fire(aim.transform().position());
}
