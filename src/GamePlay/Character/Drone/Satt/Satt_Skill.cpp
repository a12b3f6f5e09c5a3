/*
 * Fires volleys of six boomerangs from a timed routine, which a new use stops and replaces.
 */
#include "GamePlay/Character/Drone/Satt/Satt_Skill.h"

#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Weapons/Boomerang.h"
#include "Scripts/Datas/Characters/SattData.h"

void Satt_Skill::Action() {
  Drone_Skill::Action();
  StopAllRoutines();
  const auto* stats = data ? data->Stats<SattData>() : nullptr;
  if (!stats) return;
  StartRoutine(IEAction(stats->timeSkill, stats->damageSkill));
}

engine::Routine Satt_Skill::IEAction(float timeSkill, float damage) {
  // A time of 2 fires at t = 2, 1.7, 1.4, 1.1, 0.8, 0.5 and 0.2. A time of 0 never enters the
  // loop, so the division by timeSkill is not reached.
  for (float t = timeSkill; t > 0.0f; t -= 0.3f) {
    // Read anew for each volley, so the star moves with the drone.
    const engine::Vector3 at = transform()->position();
    for (int i = 0; i < 6; ++i) {
      const float angle = (static_cast<float>(i) * 60.0f + t / timeSkill * 360.0f) * engine::Mathf::Deg2Rad;
      auto* boomerang = DroneShots::Take<Boomerang>(bulletSource, at);
      if (!boomerang) continue;
      boomerang->damager = Damager(damage, this);
      boomerang->layerTarget = layerTarget;
      boomerang->Fire(transform(), at + engine::Vector3{std::cos(angle), std::sin(angle), 0.0f});
    }
    co_await engine::Wait::Seconds(0.3f);
  }
}
