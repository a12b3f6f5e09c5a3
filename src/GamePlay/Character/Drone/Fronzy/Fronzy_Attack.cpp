/*
 * Takes a freezing bullet at the drone's place, gives it the attack's damager and layers, and
 * fires it at where the target stands now.
 */
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Attack.h"

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Weapons/BulletFreeze.h"
#include "Scripts/Datas/Characters/FronzyData.h"

void Fronzy_Attack::Attack(engine::GameObject& aim) {
  auto* bullet = DroneShots::Take<BulletFreeze>(bulletSource, transform()->position());
  if (!bullet) return;
  const auto* stats = data ? data->Stats<FronzyData>() : nullptr;
  bullet->damager = damager();
  bullet->layerTarget = layerTarget();
  // Without Fronzy's own data the shot still flies, with no freeze time.
  bullet->timeFreeze = stats ? stats->timeFreeze : 0.0f;
  bullet->Fire(aim.transform().position());
}
