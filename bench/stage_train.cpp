// Cost of one frame of a real stage with everything this hero brings along:
// a full vehicle train (two of every kind, their weapons running), the whole
// team of eight companions with their guns, and Zane's skill dropping two
// rockets a frame, while the hero drives a circle through the stage's
// live-enemy cap of enemies that stand and cannot die. The baseline is the
// same stage, hero and enemies without train, team and skill. Also counts
// heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/scene/Engine.h"

#include "GamePlay/Character/Hero/Hero_Auto.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/Hero/Skills/Zane_Skill.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/Vehicle/VehicleSpawner.h"
#include "GamePlay/Character/Vehicle/Vehicle_Charge.h"
#include "Scripts/Datas/Characters/ZaneData.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

#include "bench/support/FrameTimer.h"
#include "bench/support/StageSetup.h"

namespace {
using namespace engine;

struct Stage {
  Engine engine;
  GameObject* hero = nullptr;
  float angle = 0.0f;

  explicit Stage(bool full) {
    hero = benchstage::LoadStage(engine, "bench-stage-train", [full] {
      GameDatas::UnlockHero(HeroID::zane);
      GameDatas::heroSelected(HeroID::zane);
      std::vector<HeroTeamStruct> team;
      const HeroID members[] = {HeroID::raphen, HeroID::megan, HeroID::brucy,    HeroID::mike,
                                HeroID::autobot, HeroID::throne, HeroID::deathGod, HeroID::matrix};
      for (int slot = 1; slot <= 8 && full; ++slot) team.push_back({members[slot - 1], slot});
      GameDatas::SetHeroesTeam(HeroID::zane, team);
    });
    if (!hero) return;  // reported by SkipIfStopped
    if (auto* spawner = VehicleSpawner::Instance()) spawner->StopAllRoutines();
    hero->GetComponent<Hero_Motor>()->enabled(false);
    benchstage::KeepAlive(hero);
    for (Hero_Auto* a : engine.FindObjectsOfType<Hero_Auto>()) benchstage::KeepAlive(a->gameObject());
    benchstage::Crowd crowd;
    crowd.undying = crowd.idle = true;
    benchstage::PlaceEnemies(benchstage::EnemyCap(), crowd);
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
    if (!hero) return;
    // A circle of radius 6 at 4 units a second: the train follows and the fire trail grows.
    angle += 4.0f / 6.0f / 60.0f;
    hero->transform().position({6.0f * std::cos(angle) - 6.0f, 6.0f * std::sin(angle), 0.0f});
    engine.StepFor(1.0 / 60.0);
  }
  Zane_Skill* skill = nullptr;
};

void Run(benchmark::State& state, bool full) {
  Stage stage(full);
  const benchstage::Frames f = benchstage::TimeFrames(state, [&] { stage.Step(); });
  if (benchstage::SkipIfStopped(state)) return;
  benchstage::ReportFrames(state, f);
  state.counters["train"] = stage.hero->GetComponent<Knot_Head>()->countKnot();
  state.counters["team"] = static_cast<double>(stage.engine.FindObjectsOfType<Hero_Auto>().size());
  state.counters["enemies"] = benchstage::EnemyCap();
}

// The hero alone among the enemies.
void BM_StageTrainBaseline(benchmark::State& state) { Run(state, false); }
// With the full train, the team and the skill running.
void BM_StageTrainFull(benchmark::State& state) { Run(state, true); }
}  // namespace

BENCHMARK(BM_StageTrainBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageTrainFull)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
