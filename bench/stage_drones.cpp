// Cost of one stage frame with a drone: stage 1 loaded as the game loads it
// with the drone chosen in the save, the wave director off, the hero's own
// guns put away, and the stage's live-enemy cap of idle enemies that cannot
// die standing within the drone's reach. The drone attacks on its own and
// its skill is used again every 6 s of game time, so that a skill with a
// duration is always running. The baseline is the same stage and enemies
// without a drone (Arg 0). Reports the drone's shots and areas alive
// (sampled every 30 frames, neither timed nor counted) and the heap
// allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Drone/Drone_Skill.h"
#include "GamePlay/Character/Drone/Zagg/ZaggBoom.h"
#include "GamePlay/Character/Enemy/Enemy_Attack.h"
#include "GamePlay/Character/Enemy/Enemy_Motor.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "GamePlay/UIs/GamePlayTutorial_Stage.h"
#include "GamePlay/Weapons/Boomerang.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/BulletBouncing.h"
#include "GamePlay/Weapons/BulletCurve.h"
#include "GamePlay/Weapons/BulletFreeze.h"
#include "GamePlay/Weapons/ImmortalCircle.h"
#include "GamePlay/Weapons/LightningStrike.h"
#include "GamePlay/Weapons/SuperBoom.h"
#include "GamePlay/Weapons/TornadoStorm.h"
#include "GameStart/Manager/GameApp.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/SpawnEnemies/DataSpawnEnemies.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

#include "bench/support/AllocationCounter.h"

namespace {
using namespace engine;

constexpr int kSkillEvery = 360;  // frames: 6 s

struct Stage {
  Engine engine;
  Drone_Skill* skill = nullptr;
  long long frame = 0;

  explicit Stage(DroneID droneID) {
    Paths::SetDataDir((std::filesystem::temp_directory_path() / "bench-stage-drones").string());
    GameApp::Setup(engine);
    if (droneID != DroneID::none) GameDatas::UnlockDrone(droneID);
    GameDatas::droneSelected(droneID);
    scenes::StartStage(engine, 1);
    // Diamonds raise the hero's level, and the talent board would pause the
    // stage; so would the first stage's lessons, waiting for the hero's skill.
    if (auto* exp = engine.FindObjectOfType<ExpCatcher>()) GameObject::Destroy(exp);
    if (auto* lessons = engine.FindObjectOfType<GamePlayTutorial_Stage>(true)) lessons->gameObject()->SetActive(false);
    engine.StepFrames(5);
    if (auto* director = GamePlay_SpawnEnemies::Instance()) director->enabled(false);
    GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
    GameObject* hero = loader ? loader->hero() : nullptr;
    if (hero) {
      for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
      if (auto* data = hero->GetComponent<Base_Data>()) data->hp = data->maxHp = 1e12f;
    }
    GameObject* drone = loader ? loader->drone() : nullptr;
    skill = drone ? drone->GetComponent<Drone_Skill>() : nullptr;
    const int enemies = ResourcesData::Instance().dataSpawnEnemies.at(0)->maxEnemies;
    Random::InitState(7);
    for (int i = 0; i < enemies; ++i) {
      const float a = Random::Range(0.0f, 6.2831853f);
      const float r = Random::Range(1.5f, 6.0f);  // within the drone's range of 7
      GameObject* e = PoolingManager::GetObjectPooled(std::string("Enemy_Slime"), Vector3{r * std::cos(a), r * std::sin(a), 0});
      if (!e) continue;
      if (auto* init = e->GetComponent<ObjectInit>()) init->InitObject();
      if (auto* data = e->GetComponent<Base_Data>()) data->hp = data->maxHp = 1e12f;
      if (auto* m = e->GetComponent<Enemy_Motor>()) m->enabled(false);
      if (auto* at = e->GetComponent<Enemy_Attack>()) at->enabled(false);
    }
    // Warm: pools, query buffers, routines, ten uses of the skill (a minute).
    for (int i = 0; i < 3600; ++i) Step();
  }
  void Step() {
    if (skill && frame % kSkillEvery == 0) skill->Action();
    ++frame;
    engine.StepFor(1.0 / 60.0);
  }
  template <typename T>
  int Alive() const {
    int n = 0;
    for (T* s : engine.FindObjectsOfType<T>())
      if (s->gameObject()->activeInHierarchy()) ++n;
    return n;
  }
  int ShotsAlive() const {
    return Alive<Bullet>() + Alive<BulletCurve>() + Alive<BulletFreeze>() + Alive<LightningStrike>() +
           Alive<Boomerang>() + Alive<TornadoStorm>() + Alive<ZaggBoom>() + Alive<Bomb>() + Alive<BulletBouncing>() +
           Alive<ImmortalCircle>() + Alive<SuperBoom>();
  }
};

// Arg: the DroneID chosen (0: none, the baseline).
void BM_StageDrone(benchmark::State& state) {
  const auto droneID = static_cast<DroneID>(state.range(0));
  state.SetLabel(ToString(droneID));
  Stage stage(droneID);
  const long long before = benchalloc::count.load();
  long long frames = 0;
  long long uncounted = 0;
  double shotsAlive = 0;
  benchalloc::tracing = benchalloc::TraceWanted();
  for (auto _ : state) {
    stage.Step();
    ++frames;
    if (frames % 30 == 0) {
      state.PauseTiming();
      benchalloc::tracing = false;
      const long long counting = benchalloc::count.load();
      shotsAlive += stage.ShotsAlive();
      uncounted += benchalloc::count.load() - counting;
      benchalloc::tracing = benchalloc::TraceWanted();
      state.ResumeTiming();
    }
  }
  benchalloc::tracing = false;
  state.counters["allocs_per_frame"] =
      static_cast<double>(benchalloc::count.load() - before - uncounted) / static_cast<double>(frames > 0 ? frames : 1);
  state.counters["shots_alive"] = shotsAlive / static_cast<double>(frames / 30 > 0 ? frames / 30 : 1);
  state.counters["enemies"] = ResourcesData::Instance().dataSpawnEnemies.at(0)->maxEnemies;
}

}  // namespace

BENCHMARK(BM_StageDrone)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
