#include "GamePlay/Character/Drone/Craze/Craze_Skill.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/DroneShots.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Weapons/BulletCurve.h"
#include "Scripts/Datas/Characters/CrazeData.h"

void Craze_Skill::Action() {
  Drone_Skill::Action();
  StopAllRoutines();
  const auto* stats = data ? data->Stats<CrazeData>() : nullptr;
  if (!stats) return;
  fireAction = StartRoutine(IEFire(stats->damageSkill));
  StartRoutine(IEAction(stats->timeSkill));
}

engine::Routine Craze_Skill::IEAction(float timeSkill) {
  co_await engine::Wait::Seconds(timeSkill);
  StopRoutine(fireAction);
}

engine::Routine Craze_Skill::IEFire(float damage) {
  float a = 0.0f;
  for (;;) {
    // Only frames in which game time passes throw: while the stage stands
    // still (a board, the lesson's wait) the skill's time does not run out,
    // and shells thrown every frame would pile up without moving.
    const float dt = engine::Time::deltaTime();
    if (dt > 0.0f) {
      for (float side : {1.0f, -1.0f}) {
        const engine::Vector3 at = transform()->position();
        auto* shell = DroneShots::Take<BulletCurve>(bulletSource, at);
        if (!shell) continue;
        shell->damager = Damager(damage, this);
        shell->curve = engine::Random::Range(-3.0f, 3.0f);
        shell->Range = rangeExplosive;
        shell->layerTarget = layerTarget;
        const float u = engine::Random::Range(-1.0f, 1.0f);
        const float v = engine::Random::Range(-1.0f, 1.0f);
        shell->Fire(at + engine::Vector3{std::cos(a), std::sin(a), 0.0f} * (side * radius) +
                    engine::Vector3{u * rangeFire, v * rangeFire, 0.0f});
      }
      a += dt * speedRotate;
    }
    co_await engine::Wait::NextFrame();
  }
}
