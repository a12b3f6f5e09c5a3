/*
 * Runs two routines together: IEAction keeps the time and IEFire shoots without end until IEAction
 * stops it through fireAction.
 */
#include "GamePlay/Character/Hero/Skills/Brucy_Skill.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/Datas/Characters/BrucyData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

float Brucy_Skill::timeAction() const { return TimeOf<BrucyData>(); }

void Brucy_Skill::Action() {
  Hero_Skill::Action();
  // Stops the old timer and the old fire loop alike; fireAction is about to be overwritten, so
  // that loop could no longer be reached through it.
  StopAllRoutines();
  StartRoutine(IEAction(timeAction()));
}

engine::Routine Brucy_Skill::IEAction(float time) {
  fireAction = StartRoutine(IEFire());
  co_await engine::Wait::Seconds(time);
  StopRoutine(fireAction);
}

engine::Routine Brucy_Skill::IEFire() {
  for (;;) {
    for (int i = 0; i < 3; ++i) {
      const float a = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
      const engine::Vector3 dir{std::cos(a), std::sin(a), 0.0f};
      const engine::Vector3 hero = transform()->position();
      // Starts 1 unit out and aims 20 out: at 90 degrees, from (0, 1) towards (0, 20) relative to
      // the hero.
      engine::GameObject* o = bulletSource ? PoolingManager::GetObjectPooled(bulletSource, hero + dir) : nullptr;
      if (auto* bullet = o ? o->GetComponent<Bullet>() : nullptr) {
        bullet->layerTarget = layerTarget;
        bullet->damager = damager();
        bullet->Fire(hero + dir * 20.0f);
      }
    }
    // The endless loop must give way here, or the frame would never finish.
    co_await engine::Wait::Seconds(engine::Time::deltaTime());
  }
}
