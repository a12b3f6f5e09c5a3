/*
 * Lays poison puddles behind a moving boss and renews the one under a standing boss.
 */
#include "GamePlay/Character/Enemy/Boss_ScatterPoison.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/Burn.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Boss_ScatterPoison::OnUpdate() {
  const engine::Vector3 here = transform()->position();
  // Distance is measured straight from the last puddle, not along the path walked. The timer uses
  // the same 15 s that the puddle gets as timeLife.
  if (engine::Vector2::Distance(engine::Vector2(here), engine::Vector2(pointCurrent)) > 1.0f || t > timePoison) {
    // Reset before the puddle is obtained, so a failed request is not repeated every frame.
    t = 0.0f;
    pointCurrent = here;
    engine::GameObject* o = PoolingManager::GetObjectPooled(poisonSource, here);
    if (auto* burn = o ? o->GetComponent<Burn>() : nullptr) {
      burn->damager = damager();
      burn->layerTarget = layerTarget;
      burn->Range = sizePoison;
      burn->timeLife = timePoison;
      burn->Action();
    }
  }
  t += engine::Time::deltaTime();
}
