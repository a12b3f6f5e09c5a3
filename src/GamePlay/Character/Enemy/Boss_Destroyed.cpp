/*
 * Adds a wreck and pickups to the ordinary enemy death. Both are placed before the base routine is
 * awaited, so they appear at once, at the spot where the boss fell.
 */
#include "GamePlay/Character/Enemy/Boss_Destroyed.h"

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/GameExtension.h"

void Boss_Destroyed::OnCreate() {
  Enemy_Destroyed::OnCreate();
  controller = GetComponent<Boss_Controller>();
}

// A boss without a controller counts as not the last and drops the ordinary list.
bool Boss_Destroyed::isLastBoss() const { return controller && controller->isLast; }

void Boss_Destroyed::SpawnItems() {
  const auto& list = isLastBoss() ? itemSourcesLast : itemSources;
  const engine::Vector3 pos = transform()->position();
  for (const engine::Template* source : list) {
    // Scatters each pickup within 2 units of the boss, so they don't all land on one point.
    const engine::Vector2 r = engine::Random::insideUnitCircle() * 2.0f;
    PoolingManager::GetObjectPooled(source, engine::Vector3{pos.x + r.x, pos.y + r.y, pos.z});
  }
}

engine::Routine Boss_Destroyed::IEDestroyed() {
  if (wreckSource)
    if (engine::GameObject* wreck = PoolingManager::GetObjectPooled(wreckSource, transform()->position()))
      GameExtension::SetOff(*wreck, 180.0f, -1000.0f);
  SpawnItems();
  co_await StartRoutine(Enemy_Destroyed::IEDestroyed());
}
