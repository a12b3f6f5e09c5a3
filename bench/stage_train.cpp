// Cost of one frame of a real stage with everything this hero brings along:
// a full vehicle train (two of every kind, their weapons running), the whole
// team of eight companions with their guns, and Zane's skill dropping two
// rockets a frame, while the hero drives a circle through the stage's
// live-enemy cap of enemies that stand and cannot die. The baseline is the
// same stage, hero and enemies without train, team and skill. Also counts
// heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Enemy/Enemy_Attack.h"
#include "GamePlay/Character/Enemy/Enemy_Motor.h"
#include "GamePlay/Character/Hero/Hero_Auto.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/Hero/Skills/Zane_Skill.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Character/Vehicle/VehicleSpawner.h"
#include "GamePlay/Character/Vehicle/Vehicle_Charge.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "GameStart/Manager/GameApp.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/Characters/ZaneData.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/SpawnEnemies/DataSpawnEnemies.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

#include "bench/support/AllocationCounter.h"

namespace {
using namespace engine;

struct Stage {
  Engine engine;
  GameObject* hero = nullptr;
  float angle = 0.0f;

  explicit Stage(bool full) {
    Paths::SetDataDir((std::filesystem::temp_directory_path() / "bench-stage-train").string());
    GameApp::Setup(engine);
    GameDatas::UnlockHero(HeroID::zane);
    GameDatas::heroSelected(HeroID::zane);
    std::vector<HeroTeamStruct> team;
    const HeroID members[] = {HeroID::raphen, HeroID::megan, HeroID::brucy,    HeroID::mike,
                              HeroID::autobot, HeroID::throne, HeroID::deathGod, HeroID::matrix};
    for (int slot = 1; slot <= 8 && full; ++slot) team.push_back({members[slot - 1], slot});
    GameDatas::SetHeroesTeam(HeroID::zane, team);
    scenes::StartStage(engine, 1);
    if (auto* exp = engine.FindObjectOfType<ExpCatcher>()) GameObject::Destroy(exp);
    engine.StepFrames(5);
    if (auto* director = GamePlay_SpawnEnemies::Instance()) director->enabled(false);
    if (auto* spawner = VehicleSpawner::Instance()) spawner->StopAllRoutines();
    hero = GamePlay_LoadCharacter::Instance()->hero();
    hero->GetComponent<Hero_Motor>()->enabled(false);
    if (auto* data = hero->GetComponent<Base_Data>()) data->hp = data->maxHp = 1e12f;
    for (Hero_Auto* a : engine.FindObjectsOfType<Hero_Auto>())
      if (auto* data = a->GetComponent<Base_Data>()) data->hp = data->maxHp = 1e12f;

    Random::InitState(7);
    const int enemies = ResourcesData::Instance().dataSpawnEnemies.at(0)->maxEnemies;
    for (int i = 0; i < enemies; ++i) {
      const float a = Random::Range(0.0f, 6.2831853f);
      const float r = Random::Range(3.0f, 12.0f);
      GameObject* e = PoolingManager::GetObjectPooled(std::string("Enemy_Slime"), Vector3{r * std::cos(a), r * std::sin(a), 0});
      if (!e) continue;
      if (auto* init = e->GetComponent<ObjectInit>()) init->InitObject();
      if (auto* data = e->GetComponent<Base_Data>()) data->hp = data->maxHp = 1e12f;
      if (auto* m = e->GetComponent<Enemy_Motor>()) m->enabled(false);
      if (auto* at = e->GetComponent<Enemy_Attack>()) at->enabled(false);
    }
    if (full) {
      auto* head = hero->GetComponent<Knot_Head>();
      const char* kinds[] = {"Vehicle_MachineGun", "Vehicle_FreezeGun", "Vehicle_Lightning",
                             "Vehicle_Burn",       "Vehicle_Shield",    "Vehicle_Heal"};
      for (int round = 0; round < 2; ++round)
        for (const char* kind : kinds) {
          GameObject* v = PoolingManager::GetObjectPooled(std::string(kind), hero->transform().position());
          if (!v) continue;
          v->GetComponent<Vehicle_Charge>()->Used(true);
          head->AddKnot(*v);
          v->GetComponent<ObjectInit>()->InitObject();
        }
      skill = hero->GetComponent<Zane_Skill>();
      static_cast<ZaneData*>(skill->data->currentData.get())->timeMainSkill = 1e6f;
      skill->Action();
    }
    // Warm: pools of shots, rockets, patches and bolts, first contacts.
    for (int i = 0; i < 1200; ++i) Step();
  }
  void Step() {
    // A circle of radius 6 at 4 units a second: the train follows and the fire trail grows.
    angle += 4.0f / 6.0f / 60.0f;
    hero->transform().position({6.0f * std::cos(angle) - 6.0f, 6.0f * std::sin(angle), 0.0f});
    engine.StepFor(1.0 / 60.0);
  }
  Zane_Skill* skill = nullptr;
};

void Run(benchmark::State& state, bool full) {
  Stage stage(full);
  const long long before = benchalloc::count.load();
  long long frames = 0;
  for (auto _ : state) {
    stage.Step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(frames > 0 ? frames : 1);
  state.counters["train"] = stage.hero->GetComponent<Knot_Head>()->countKnot();
  state.counters["team"] = static_cast<double>(stage.engine.FindObjectsOfType<Hero_Auto>().size());
  state.counters["enemies"] = ResourcesData::Instance().dataSpawnEnemies.at(0)->maxEnemies;
}

// The hero alone among the enemies.
void BM_StageTrainBaseline(benchmark::State& state) { Run(state, false); }
// With the full train, the team and the skill running.
void BM_StageTrainFull(benchmark::State& state) { Run(state, true); }
}  // namespace

BENCHMARK(BM_StageTrainBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageTrainFull)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
