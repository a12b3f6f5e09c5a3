// A late-game stage at its steady state: stage 1 loaded as the game loads it,
// the wave director off, N enemies (which cannot die) chasing a hero that
// cannot die and are too heavy for the shots' pushes to move (so the crowd
// stays gathered under fire), straight shots fired from the hero at random
// points so that about S of them are in flight, and P diamonds lying beyond
// the magnet's reach. Each row is built, warmed until the crowd has gathered around the
// hero and every pool has grown, and then timed frame by frame (the thread
// CPU time of each frame): p50 and p99 of the frame, heap allocations per frame, and what is alive (shots, pickups,
// hit effects, trigger pairs).
//
// The rows of the table (enemies, shots, pickups) are the late-game loads; the
// summary after them prints tick(4,000) / tick(1,000), the growth of the
// frame with the crowd (linear growth: about 4).
//
// BM_AutoPlayed30Minutes plays stage after stage by itself (the stage's
// auto-play, free revivals taken, a new stage started at each result) for 30
// minutes of game time, and reports the p99 frame of its first and last five
// minutes and the growth of the heap in use between the end of the first five
// minutes and the end of the run.
//
// BM_TalentWeapons fights the first stage's live-enemy cap and the 2,000-enemy
// crowd with a hero carrying every talent it can be offered at level 6, for
// each hero with talents of its own (Throne, Autobot, Brucy, Megan, Raphen:
// together every talent weapon), against the same crowd without any weapon in
// the same run. It reports the shots (projectiles, mines, bottles, rockets)
// and areas (patches, bursts, strikes, black holes) alive.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"
#include "GamePlay/Character/Hero/Weapon/BlackHole/BlackHole.h"
#include "GamePlay/Character/Hero/Weapon/DrillShot/Drill.h"
#include "GamePlay/Character/Hero/Weapon/Mines/Mines.h"
#include "GamePlay/Character/Hero/Weapon/OilBottle/OilBottle.h"
#include "GamePlay/Character/Hero/Weapon/Rocket/Rocket.h"
#include "GamePlay/Character/Hero/Weapon/RocketPointer/RocketPointer.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Items/ItemDiamond.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Weapons/Base_Area.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/HellBurn.h"
#include "GamePlay/Weapons/PointerLightning.h"
#include "GamePlay/Weapons/HitEffects.h"
#include "GameStart/Manager/GameApp.h"
#include "Scenes/AutoPlayDriver.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

#include "bench/support/AllocationCounter.h"
#include "bench/support/QuietStage.h"

namespace {
using namespace engine;

// The frame's own time on its core: this machine runs other builds beside the
// benchmark, and the time they take from the core is not the frame's.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

constexpr double kFrame = 1.0 / 60.0;
// A straight shot flies 20 units at 14 units a second.
constexpr double kShotLife = 20.0 / 14.0;

GameObject* Hero() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}

void KeepAlive(GameObject* o) {
  if (auto* data = o ? o->GetComponent<Base_Data>() : nullptr) data->hp = data->maxHp = 1e12f;
}

struct LateStage {
  Engine engine;
  double shotsPerFrame = 0.0;
  double shotDebt = 0.0;

  LateStage(int enemies, int shots, int pickups, bool heavy) {
    Paths::SetDataDir((std::filesystem::temp_directory_path() / "bench-stage-late-game").string());
    GameApp::Setup(engine);
    scenes::StartStage(engine, 1);
    benchstage::Quiet(engine);
    engine.StepFrames(5);
    // No wave comes: the rows hold only their own crowd (the director's spawning routine runs on while it is disabled).
    if (auto* director = GamePlay_SpawnEnemies::Instance()) {
      director->enabled(false);
      director->StopAllRoutines();
    }
    GameObject* hero = Hero();
    if (hero)
      for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    KeepAlive(hero);
    // It stands still, so that the crowd gathers on it.
    if (auto* motor = hero ? hero->GetComponent<Hero_Motor>() : nullptr) motor->enabled(false);
    Random::InitState(7);
    for (int i = 0; i < enemies; ++i) {
      const float a = Random::Range(0.0f, 6.2831853f), r = Random::Range(3.0f, 12.0f);
      GameObject* e = PoolingManager::GetObjectPooled(std::string("Enemy_Slime"), Vector3{r * std::cos(a), r * std::sin(a), 0});
      if (!e) continue;
      if (auto* init = e->GetComponent<ObjectInit>()) init->InitObject();
      KeepAlive(e);
      // Shots push what they hit: a crowd of ordinary weight would be blown
      // off the hero by the fire and the row would time a scattered crowd. As
      // heavy as a million enemies, it still walks in but stays gathered.
      if (auto* body = heavy ? e->GetComponent<Rigidbody2D>() : nullptr) body->mass(1e6f);
    }
    // Out of the magnet's reach, so that they stay on the ground.
    for (int i = 0; i < pickups; ++i) {
      const float a = Random::Range(0.0f, 6.2831853f), r = Random::Range(6.0f, 18.0f);
      PoolingManager::GetObjectPooled(std::string("Item_Diamond1"), Vector3{r * std::cos(a), r * std::sin(a), 0});
    }
    shotsPerFrame = static_cast<double>(shots) * kFrame / kShotLife;
    // The crowd gathers around the hero, the shots fill the screen, every pool grows.
    for (int i = 0; i < 900; ++i) Step();
  }

  void Step() {
    GameObject* hero = Hero();
    shotDebt += shotsPerFrame;
    for (; hero && shotDebt >= 1.0; shotDebt -= 1.0) {
      const Vector3 at = hero->transform().position();
      GameObject* o = PoolingManager::GetObjectPooled(std::string("Bullet"), at);
      auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
      if (!bullet) continue;
      bullet->damager = Damager(1.0f, bullet);
      bullet->layerTarget = LayerMask::Of(StageLayers::Enemy);
      const float a = Random::Range(0.0f, 6.2831853f);
      bullet->Fire(at + Vector3{std::cos(a), std::sin(a), 0});
    }
    engine.StepFor(kFrame);
  }

  // Not timed: these walk the scene.
  int ShotsAlive() const {
    int n = 0;
    for (Bullet* b : engine.FindObjectsOfType<Bullet>())
      if (b->gameObject()->activeInHierarchy() && b->gameObject()->layer() == StageLayers::Bullet) ++n;
    return n;
  }
  template <typename T>
  int Alive() const {
    int n = 0;
    for (T* c : engine.FindObjectsOfType<T>())
      if (c->gameObject()->activeInHierarchy()) ++n;
    return n;
  }
  template <typename... T>
  int AliveOf() const {
    return (Alive<T>() + ...);
  }
  // What the talent weapons keep in the air and on the ground.
  int TalentShotsAlive() const { return ShotsAlive() + AliveOf<Rocket, RocketPointer, Mines, OilBottle, Bomb, Drill>(); }
  int AreasAlive() const { return AliveOf<Base_Area, HellBurn, PointerLightning, BlackHole>(); }
  int PickupsAlive() const { return static_cast<int>(engine.FindObjectsOfType<ItemDiamond>().size()); }
  int EffectsAlive() const {
    int n = HitEffects::Instance() ? HitEffects::Instance()->alive() : 0;
    for (SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>())
      if (r->gameObject()->name().rfind("Explosive_", 0) == 0) ++n;
    return n;
  }
  std::size_t TriggerPairs() { return engine.ActiveScene()->Extension<PhysicsWorld2D>().triggerPairCount(); }
};

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto k = static_cast<std::size_t>(std::min<double>(static_cast<double>(v.size() - 1), q * static_cast<double>(v.size())));
  return v[k];
}

// One frame of the stage: its CPU time in ms; its heap allocations are added to `allocs`.
double TimedStep(LateStage& stage, long long& allocs) {
  const long long before = benchalloc::count.load();
  benchalloc::tracing = benchalloc::TraceWanted();
  const double t0 = CpuMs();
  stage.Step();
  const double t1 = CpuMs();
  benchalloc::tracing = false;
  allocs += benchalloc::count.load() - before;
  return t1 - t0;
}

// p50 per row, for the growth summary.
std::map<int, double>& MedianByCrowd() {
  static std::map<int, double> m;
  return m;
}

void BM_LateGame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0)), shots = static_cast<int>(state.range(1)),
            pickups = static_cast<int>(state.range(2));
  LateStage stage(enemies, shots, pickups, true);
  std::vector<double> ms;
  ms.reserve(4096);
  long long allocs = 0;
  double shotsAlive = 0, pickupsAlive = 0, effectsAlive = 0, pairs = 0;
  int samples = 0;
  for (auto _ : state) {
    ms.push_back(TimedStep(stage, allocs));
    if (ms.size() % 30 == 0) {
      state.PauseTiming();
      shotsAlive += stage.ShotsAlive();
      pickupsAlive += stage.PickupsAlive();
      effectsAlive += stage.EffectsAlive();
      pairs += static_cast<double>(stage.TriggerPairs());
      ++samples;
      state.ResumeTiming();
    }
  }
  if (benchstage::SkipIfStopped(state)) return;
  const double n = static_cast<double>(std::max<std::size_t>(ms.size(), 1));
  const double k = std::max(samples, 1);
  state.counters["p50_ms"] = Percentile(ms, 0.50);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
  state.counters["shots"] = shotsAlive / k;
  state.counters["pickups"] = pickupsAlive / k;
  state.counters["hit_effects"] = effectsAlive / k;
  state.counters["trigger_pairs"] = pairs / k;
  if (shots == 0 && pickups == 0) MedianByCrowd()[enemies] = Percentile(ms, 0.50);
}

// The same crowd fought by a hero with every talent it can be offered at
// level 6 (row `hero` 1: Throne, 2: Autobot, 3: Brucy, 4: Megan, 5: Raphen;
// 0: the baseline, no weapon at all), timed like the rows above. Only the
// talent weapons fight, except on Raphen, whose super cannon fires at the
// cannon's target: its cannon stays.
void BM_TalentWeapons(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0)), which = static_cast<int>(state.range(1));
  constexpr HeroID kHeroes[] = {HeroID::throne, HeroID::autobot, HeroID::brucy, HeroID::megan, HeroID::raphen};
  LateStage stage(enemies, 0, 0, false);  // the weapons push and pull their crowd
  if (which > 0) {
    const HeroID id = kHeroes[which - 1];
    GamePlay_LoadCharacter::Instance()->ChangeHero(id);
    stage.engine.StepFrames(2);
    GameObject* hero = Hero();
    KeepAlive(hero);
    if (auto* motor = hero->GetComponent<Hero_Motor>()) motor->enabled(false);
    if (auto* main = hero->GetComponentInChildren<Weapon_Attack>(true); main && id != HeroID::raphen)
      main->gameObject()->SetActive(false);
    for (const auto& r : ResourcesData::GetTalentDatabases())
      if (!r->consume && (r->heroID == HeroID::none || r->heroID == id))
        for (int level = 0; level < TalentDatabase::levelMax; ++level) GamePlay_Data::AddTalent(r->talentID);
  }
  for (int i = 0; i < 900; ++i) stage.Step();  // every pool grows to its steady size
  std::vector<double> ms;
  ms.reserve(4096);
  long long allocs = 0;
  double shots = 0, areas = 0;
  int samples = 0;
  for (auto _ : state) {
    ms.push_back(TimedStep(stage, allocs));
    if (ms.size() % 30 == 0) {
      state.PauseTiming();
      shots += stage.TalentShotsAlive();
      areas += stage.AreasAlive();
      ++samples;
      state.ResumeTiming();
    }
  }
  if (benchstage::SkipIfStopped(state)) return;
  const double n = static_cast<double>(std::max<std::size_t>(ms.size(), 1));
  const double k = std::max(samples, 1);
  state.counters["p50_ms"] = Percentile(ms, 0.50);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
  state.counters["shots"] = shots / k;
  state.counters["areas"] = areas / k;
}

// Resident heap in use, in bytes.
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_AutoPlayed30Minutes(benchmark::State& state) {
  constexpr int kFramesPerMinute = 60 * 60;
  constexpr int kMinutes = 30;
  for (auto _ : state) {
    Paths::SetDataDir((std::filesystem::temp_directory_path() / "bench-stage-autoplay").string());
    std::filesystem::remove_all(Paths::DataDir());
    EngineOptions options;
    options.seed = 5;
    Engine engine(options);
    GameApp::Setup(engine);
    Ref<AutoPlayDriver> driver;
    int stagesPlayed = 0;
    auto start = [&] {
      scenes::StartStage(engine, 1);
      driver = GameObject::Create("AutoPlayDriver")->AddComponent<AutoPlayDriver>();
      ++stagesPlayed;
    };
    start();
    std::vector<double> first, last;
    first.reserve(5 * kFramesPerMinute);
    last.reserve(5 * kFramesPerMinute);
    double heapAtFive = 0.0;
    for (int f = 0; f < kMinutes * kFramesPerMinute; ++f) {
      const double t0 = CpuMs();
      engine.StepFor(kFrame);
      const double ms = CpuMs() - t0;
      if (f < 5 * kFramesPerMinute) first.push_back(ms);
      if (f >= (kMinutes - 5) * kFramesPerMinute) last.push_back(ms);
      if (f == 5 * kFramesPerMinute - 1) heapAtFive = HeapInUse();
      // A result board ends the stage: the next one starts (the loader is not timed).
      if (!driver || driver->finished()) start();
    }
    const double heapAtEnd = HeapInUse();
    state.counters["p99_first5_ms"] = Percentile(first, 0.99);
    state.counters["p99_last5_ms"] = Percentile(last, 0.99);
    state.counters["p99_ratio"] = Percentile(last, 0.99) / std::max(Percentile(first, 0.99), 1e-9);
    state.counters["heap_growth_pct"] = 100.0 * (heapAtEnd - heapAtFive) / std::max(heapAtFive, 1.0);
    state.counters["stages"] = stagesPlayed;
  }
}

}  // namespace

// live enemies, shots in flight, pickups on the ground
BENCHMARK(BM_LateGame)
    ->Args({100, 0, 0})
    ->Args({500, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({2000, 0, 0})
    ->Args({4000, 0, 0})
    ->Args({0, 5000, 0})
    ->Args({2000, 5000, 1000})
    ->ArgNames({"enemies", "shots", "pickups"})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
// live enemies; 0: no weapon (baseline), 1 to 5: the talents of Throne, Autobot, Brucy, Megan, Raphen
BENCHMARK(BM_TalentWeapons)
    ->Args({44, 0})  // the first stage's live-enemy cap
    ->Args({44, 1})
    ->Args({44, 2})
    ->Args({44, 3})
    ->Args({44, 4})
    ->Args({44, 5})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({2000, 2})
    ->Args({2000, 3})
    ->Args({2000, 4})
    ->Args({2000, 5})
    ->ArgNames({"enemies", "hero"})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoPlayed30Minutes)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto& m = MedianByCrowd();
  if (m.count(1000) && m.count(4000) && m.at(1000) > 0.0)
    std::printf("tick(4,000) / tick(1,000) = %.2f (p50 per frame; linear growth: 4, goal <= 4.5)\n",
                m.at(4000) / m.at(1000));
  return 0;
}
