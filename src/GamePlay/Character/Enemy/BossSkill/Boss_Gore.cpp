/*
 * Runs three rounds of aiming, marking and dashing in one routine. OnUpdate turns the gun while
 * lookAtPlayer is set, so the gun holds still from the marking to the end of the dash.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_Gore.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

float Boss_Gore::Action() {
  StopAllRoutines();
  StartRoutine(IEAction());
  // The waits of three rounds take 7.5 s, which leaves 2.5 s, or 25 units at kSpeed, for the
  // dashes.
  return 10.0f;
}

void Boss_Gore::OnUpdate() {
  if (lookAtPlayer && gun) BossAim::TurnToHero(*gun, transform()->position(), 10.0f * engine::Time::deltaTime());
}

engine::Routine Boss_Gore::IEAction() {
  charges_ = 0;
  for (int i = 0; i < 3; ++i) {
    ++charges_;
    lookAtPlayer = true;
    co_await engine::Wait::Seconds(2.0f);
    lookAtPlayer = false;
    engine::Transform* hero = BossAim::Hero();
    engine::Vector3 goal = hero ? hero->position() : transform()->position();
    goal.z = transform()->position().z;
    PoolingManager::GetObjectPooled(hintSource, goal);
    co_await engine::Wait::Seconds(0.5f);
    for (;;) {
      const engine::Vector3 p = transform()->position();
      // This is a squared distance, so the dash ends within 0.00001 units of the mark.
      if ((goal - p).sqrMagnitude() < 1e-10f) break;
      transform()->position(engine::Vector3::MoveTowards(p, goal, kSpeed * engine::Time::deltaTime()));
      co_await engine::Wait::NextFrame();
    }
  }
}
