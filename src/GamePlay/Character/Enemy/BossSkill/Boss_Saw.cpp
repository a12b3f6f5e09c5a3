/*
 * Sends saws one after another across the place where the hero stands, each announced by a warning
 * line. The routine fixes both ends of the line before it waits, then reuses them for the saw, so
 * the warning and the flight match.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_Saw.h"

#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/PointerConnect.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/GameExtension.h"

float Boss_Saw::Action() {
  StartRoutine(IEAction());
  // Five rounds of one 1 s wait each.
  return 5.0f;
}

engine::Routine Boss_Saw::IEAction() {
  for (int i = 0; i < 5; ++i) {
    const float phi = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    const engine::Vector2 d{std::cos(phi), std::sin(phi)};
    engine::Transform* hero = BossAim::Hero();
    // Without a hero the line is laid through the boss itself.
    const engine::Vector3 p = hero ? hero->position() : transform()->position();
    // The ends lie 10 units to either side of p: with p at (2, 3) and an angle of 0, the saw
    // starts at (12, 3) and heads for (-8, 3).
    const engine::Vector2 start = engine::Vector2(p) + d * 10.0f;
    const engine::Vector2 end = engine::Vector2(p) - d * 10.0f;
    if (engine::GameObject* hint = PoolingManager::GetObjectPooled(hintSource, p)) {
      GameExtension::SetOff(*hint, 3.0f, -1000.0f);
      if (auto* line = hint->GetComponent<PointerConnect>()) line->Setup(start, end);
    }
    co_await engine::Wait::Seconds(1.0f);
    // Uses the start stored before the wait; reading the hero again here would send the saw off
    // its warning line.
    engine::GameObject* o = PoolingManager::GetObjectPooled(sawSource, engine::Vector3{start.x, start.y, p.z});
    if (auto* saw = o ? o->GetComponent<Bullet>() : nullptr) {
      saw->damager = Damager(damage, this);
      saw->layerTarget = layerTarget;
      saw->Fire(engine::Vector3{end.x, end.y, p.z});
    }
  }
}
