// Cost of one frame of a real stage: stage 1 loaded as the game loads it, with
// the wave director switched off and N enemies placed around the hero, chasing
// it with their contact checks, plus diamonds lying on the ground. The
// baseline is the same stage with the same enemies standing idle (their
// drive and attack switched off), and the chasing enemies under fire: the
// hero's side fires straight shots from the hero at random points every frame
// (the enemies cannot die, so only the shots' flight and hits are added).
// Also counts heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"

#include "GamePlay/Character/Enemy/Enemy_Attack.h"
#include "GamePlay/Character/Enemy/Enemy_Motor.h"
#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GameStart/Manager/GameApp.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/SavePrefs/SavePrefs.h"

#include "bench/support/AllocationCounter.h"

namespace {
using namespace engine;

struct Stage {
  Engine engine;
  int shots = 0;
  explicit Stage(int enemies, bool chasing, int shotsPerFrame = 0) : shots(shotsPerFrame) {
    Paths::SetDataDir((std::filesystem::temp_directory_path() / "bench-stage-enemies").string());
    GameApp::Setup(engine);
    scenes::StartStage(engine, 1);
    engine.StepFrames(5);
    if (auto* director = GamePlay_SpawnEnemies::Instance()) director->enabled(false);
    Random::InitState(7);
    for (int i = 0; i < enemies; ++i) {
      const float a = Random::Range(0.0f, 6.2831853f);
      const float r = Random::Range(3.0f, 12.0f);
      GameObject* e = PoolingManager::GetObjectPooled(std::string("Enemy_Slime"), Vector3{r * std::cos(a), r * std::sin(a), 0});
      if (!e) continue;
      if (auto* init = e->GetComponent<ObjectInit>()) init->InitObject();
      if (shots > 0)
        if (auto* data = e->GetComponent<Base_Data>()) data->hp = data->maxHp = 1e12f;
      if (!chasing) {
        if (auto* m = e->GetComponent<Enemy_Motor>()) m->enabled(false);
        if (auto* at = e->GetComponent<Enemy_Attack>()) at->enabled(false);
      }
    }
    // Under fire the hero must live on, or the stage pauses at its death while shots keep coming.
    if (shots > 0 && GamePlay_LoadCharacter::Instance() && GamePlay_LoadCharacter::Instance()->hero())
      if (auto* data = GamePlay_LoadCharacter::Instance()->hero()->GetComponent<Base_Data>())
        data->hp = data->maxHp = 1e12f;
    for (int i = 0; i < 200; ++i)
      PoolingManager::GetObjectPooled(std::string("Item_Diamond1"),
                                      Vector3{Random::Range(-15.0f, 15.0f), Random::Range(-10.0f, 10.0f), 0});
    for (int i = 0; i < 120; ++i) Step();  // warm: pools, query buffers, first contacts, a full set of shots
  }
  void Step() {
    GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
    GameObject* hero = loader ? loader->hero() : nullptr;
    for (int i = 0; hero && i < shots; ++i) {
      const Vector3 at = hero->transform().position();
      GameObject* o = PoolingManager::GetObjectPooled(std::string("Bullet"), at);
      auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
      if (!bullet) continue;
      bullet->damager = Damager(1.0f, bullet);
      bullet->layerTarget = LayerMask::Of(StageLayers::Enemy);
      const float a = Random::Range(0.0f, 6.2831853f);
      bullet->Fire(at + Vector3{std::cos(a), std::sin(a), 0});
    }
    engine.StepFor(1.0 / 60.0);
  }
};

void Run(benchmark::State& state, bool chasing, int shots = 0) {
  Stage stage(static_cast<int>(state.range(0)), chasing, shots);
  const long long before = benchalloc::count.load();
  long long frames = 0;
  for (auto _ : state) {
    stage.Step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(frames > 0 ? frames : 1);
}

void BM_StageEnemiesChasing(benchmark::State& state) { Run(state, true); }
void BM_StageEnemiesIdle(benchmark::State& state) { Run(state, false); }
void BM_StageEnemiesUnderFire(benchmark::State& state) { Run(state, true, 4); }
}  // namespace

BENCHMARK(BM_StageEnemiesChasing)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageEnemiesIdle)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageEnemiesUnderFire)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
