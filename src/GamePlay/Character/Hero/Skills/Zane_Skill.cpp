/*
 * Rains pooled rockets around the hero until a timer ends. IEAction starts IEFire and stops it
 * through fireAction; IEFire picks the points and CallRocket arms and launches each rocket.
 */
#include "GamePlay/Character/Hero/Skills/Zane_Skill.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Skills/ZaneRocket.h"
#include "Scripts/Datas/Characters/ZaneData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

float Zane_Skill::timeAction() const { return TimeOf<ZaneData>(); }

void Zane_Skill::Action() {
  Hero_Skill::Action();
  // Ends the previous fire loop before its handle in fireAction is overwritten.
  StopAllRoutines();
  StartRoutine(IEAction(timeAction()));
}

engine::Routine Zane_Skill::IEAction(float time) {
  fireAction = StartRoutine(IEFire());
  co_await engine::Wait::Seconds(time);
  StopRoutine(fireAction);
}

engine::Routine Zane_Skill::IEFire() {
  for (;;) {
    for (int i = 0; i < 2; ++i) {
      const float a = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
      // An even spread of radii crowds the centre: about half the rockets fall within 4, a quarter
      // of the area.
      const float r = engine::Random::Range(0.0f, 8.0f);
      const engine::Vector3 p = transform()->position() + engine::Vector3{std::cos(a), std::sin(a), 0.0f} * r;
      // Each rocket starts 5 to the right and 10 above its point, about 11.2 units away.
      CallRocket(p, {5.0f, 10.0f, 0.0f});
    }
    co_await engine::Wait::Seconds(engine::Time::deltaTime());
  }
}

void Zane_Skill::CallRocket(engine::Vector3 position, engine::Vector3 offset, std::function<void()> callback) {
  engine::GameObject* o = rocketSource ? PoolingManager::GetObjectPooled(rocketSource, position + offset) : nullptr;
  auto* rocket = o ? o->GetComponent<ZaneRocket>() : nullptr;
  if (!rocket) return;
  // Set before Fire, because a pooled rocket may still hold an earlier record.
  rocket->damager = damager();
  rocket->Fire(position, 20.0f, std::move(callback));
}
