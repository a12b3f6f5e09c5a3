/*
 * Decides once, at the start hook, whether the run gets poison pools, and if so keeps one endless
 * routine that waits a random time and then spawns. Spawn takes an object from the pool, fills in
 * its Burn and starts it.
 */
#include "GamePlay/Managers/PoisonSpawner.h"

#include <engine/core/Random.h>
#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Weapons/Burn.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/RemoteConfigClient.h"

bool PoisonSpawner::Active() {
  return GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel != GameLevel::normal &&
         RemoteConfigClient::GetNumber(RemoteConfigID::type_hard_mode) == 1.0;
}

void PoisonSpawner::OnStart() {
  engine::Camera* cam = CameraManager::GetCamera("main");
  screen = cam ? cam->transform() : nullptr;
  if (Active()) StartRoutine(IESpawn());
}

engine::Routine PoisonSpawner::IESpawn() {
  for (;;) {
    // The wait comes first, so no pool appears as the stage starts.
    co_await engine::Wait::Seconds(engine::Random::Range(timeSpawns.x, timeSpawns.y));
    Spawn();
  }
}

void PoisonSpawner::Spawn() {
  if (!screen) return;
  // The centre is read anew at each spawn, so the pools follow a moving view.
  const engine::Vector3 c = screen->position();
  const float dx = engine::Random::Range(-5.0f, 5.0f);
  const float dy = engine::Random::Range(-10.0f, 10.0f);
  engine::GameObject* o = PoolingManager::GetObjectPooled(poisonSource, engine::Vector3{c.x + dx, c.y + dy, 0.0f});
  auto* burn = o ? o->GetComponent<Burn>() : nullptr;
  if (!burn) return;
  burn->damager = Damager(damage * StageRules::PoisonDamageFactor(), this);
  burn->Range = range;
  burn->timeLife = timeLife;
  // Action comes last, once Burn holds this pool's damage, range and lifetime.
  burn->Action();
}
