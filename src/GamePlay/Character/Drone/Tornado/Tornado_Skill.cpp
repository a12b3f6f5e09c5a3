/*
 * Spreads a ring of tornadoes from one point in a single call, each aimed at a spot one unit from
 * the drone.
 */
#include "GamePlay/Character/Drone/Tornado/Tornado_Skill.h"

#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Weapons/TornadoStorm.h"
#include "Scripts/Datas/Characters/TornadoData.h"

void Tornado_Skill::Action() {
  Drone_Skill::Action();
  const auto* stats = data ? data->Stats<TornadoData>() : nullptr;
  if (!stats) return;
  const int n = stats->countTornadoSkill;
  const engine::Vector3 at = transform()->position();
  for (int i = 0; i < n; ++i) {
    auto* tornado = DroneShots::Take<TornadoStorm>(tornadoStormSource, at);
    if (!tornado) continue;
    tornado->damager = Damager(stats->damageSkill, this);
    tornado->layerTarget = layerTarget;
    // With n = 4 the angles are 0, 90, 180 and 270 degrees. A count of 0 skips the loop, so n is
    // never a zero divisor here.
    const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(n) * engine::Mathf::Deg2Rad;
    tornado->Fire(at + engine::Vector3{std::cos(angle), std::sin(angle), 0.0f});
  }
}
