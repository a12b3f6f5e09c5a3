#pragma once
// The set-up the stage benchmarks share: stage 1 loaded as the game loads it,
// in a data folder of the benchmark's own, put quiet (QuietStage.h), with the
// wave director off, and a crowd of enemies placed around the hero.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Enemy/Enemy_Attack.h"
#include "GamePlay/Character/Enemy/Enemy_Motor.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GameStart/Manager/GameApp.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/SpawnEnemies/DataSpawnEnemies.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

#include "bench/support/QuietStage.h"

namespace benchstage {

inline engine::GameObject* Hero() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}

// Health no benchmark wears down: neither it nor the stage ends while it runs.
inline void KeepAlive(engine::GameObject* o) {
  if (auto* data = o ? o->GetComponent<Base_Data>() : nullptr) data->hp = data->maxHp = 1e12f;
}

// The hero's own guns put away.
inline void PutGunsAway(engine::GameObject* hero) {
  if (hero)
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
}

// The most live enemies of the first stage's spawn table.
inline int EnemyCap() { return ResourcesData::Instance().dataSpawnEnemies.at(0)->maxEnemies; }

// Loads stage 1 into `engine` with its data in the temporary folder `folder`:
// `save` (when given) sets what the player chose (hero, drone, team) between
// the game's set-up and the stage's start. The stage is put quiet and runs
// five frames; then no wave comes (the director's spawning routine runs on
// while the director is disabled, so it is stopped too). Returns the hero, or
// null when the stage could not be built (SkipIfStopped reports it).
inline engine::GameObject* LoadStage(engine::Engine& engine, const char* folder,
                                     const std::function<void()>& save = {}) {
  engine::Paths::SetDataDir((std::filesystem::temp_directory_path() / folder).string());
  GameApp::Setup(engine);
  if (save) save();
  scenes::StartStage(engine, 1);
  Quiet(engine);
  engine.StepFrames(5);
  if (auto* director = GamePlay_SpawnEnemies::Instance()) {
    director->enabled(false);
    director->StopAllRoutines();
  }
  return Hero();
}

// A crowd placed by PlaceEnemies.
struct Crowd {
  std::vector<std::string> kinds{"Enemy_Slime"};  // templates, taken in turn
  float minRadius = 3.0f, maxRadius = 12.0f;      // the ring around the origin they stand in
  bool undying = false;                           // KeepAlive
  bool idle = false;                              // their drive and contact attack off
  float mass = 0.0f;                              // > 0: their bodies' mass
};

// `count` enemies of the crowd at random points of its ring, from the random
// source seeded with 7 (draws after it go on from there). Returns them.
inline std::vector<engine::GameObject*> PlaceEnemies(int count, const Crowd& crowd) {
  std::vector<engine::GameObject*> placed;
  engine::Random::InitState(7);
  for (int i = 0; i < count; ++i) {
    const float a = engine::Random::Range(0.0f, 6.2831853f);
    const float r = engine::Random::Range(crowd.minRadius, crowd.maxRadius);
    engine::GameObject* e = PoolingManager::GetObjectPooled(crowd.kinds[static_cast<std::size_t>(i) % crowd.kinds.size()],
                                                            engine::Vector3{r * std::cos(a), r * std::sin(a), 0});
    if (!e) continue;
    if (auto* init = e->GetComponent<ObjectInit>()) init->InitObject();
    if (crowd.undying) KeepAlive(e);
    if (crowd.idle) {
      if (auto* m = e->GetComponent<Enemy_Motor>()) m->enabled(false);
      if (auto* at = e->GetComponent<Enemy_Attack>()) at->enabled(false);
    }
    if (auto* body = crowd.mass > 0.0f ? e->GetComponent<engine::Rigidbody2D>() : nullptr) body->mass(crowd.mass);
    placed.push_back(e);
  }
  return placed;
}

// How many components of type T are on active objects (walks the scene: not for timed code).
template <typename T>
int Alive(const engine::Engine& engine) {
  int n = 0;
  for (T* c : engine.FindObjectsOfType<T>())
    if (c->gameObject()->activeInHierarchy()) ++n;
  return n;
}
template <typename... T>
int AliveOf(const engine::Engine& engine) {
  return (Alive<T>(engine) + ...);
}

}  // namespace benchstage
