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
//
// BM_WindowedTalentWeapons plays the 2,000-enemy crowd against Throne's set in
// a real 1280x720 window (run it under `xvfb-run -a` where there is no
// display) and times whole frames on the wall clock, drawing and presenting
// included: p50, p99 and the share of frames over a sixtieth of a second.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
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

#include "bench/support/FrameTimer.h"
#include "bench/support/StageSetup.h"

namespace {
using namespace engine;
using benchstage::Hero;
using benchstage::KeepAlive;

constexpr double kFrame = 1.0 / 60.0;
// A straight shot flies 20 units at 14 units a second.
constexpr double kShotLife = 20.0 / 14.0;

struct LateStage {
  Engine engine;
  double shotsPerFrame = 0.0;
  double shotDebt = 0.0;

  // `windowed`: drawn in a real window (the systems of the game's own start), else not drawn.
  LateStage(int enemies, int shots, int pickups, bool heavy, bool windowed = false) {
    if (windowed) {
      engine.AddSystem<InputSystem>();
      RenderOptions options;
      options.headless = false;
      options.window.title = "bench_stage_late_game";
      options.window.width = options.window.logicalWidth = 1280;
      options.window.height = options.window.logicalHeight = 720;
      engine.AddSystem<RenderSystem>(options);
    }
    GameObject* hero = benchstage::LoadStage(engine, "bench-stage-late-game");
    benchstage::PutGunsAway(hero);
    KeepAlive(hero);
    // It stands still, so that the crowd gathers on it.
    if (auto* motor = hero ? hero->GetComponent<Hero_Motor>() : nullptr) motor->enabled(false);
    benchstage::Crowd crowd;
    crowd.undying = true;
    // Shots push what they hit: a crowd of ordinary weight would be blown
    // off the hero by the fire and the row would time a scattered crowd. As
    // heavy as a million enemies, it still walks in but stays gathered.
    if (heavy) crowd.mass = 1e6f;
    benchstage::PlaceEnemies(enemies, crowd);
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
  // What the talent weapons keep in the air and on the ground.
  int TalentShotsAlive() const {
    return ShotsAlive() + benchstage::AliveOf<Rocket, RocketPointer, Mines, OilBottle, Bomb, Drill>(engine);
  }
  int AreasAlive() const { return benchstage::AliveOf<Base_Area, HellBurn, PointerLightning, BlackHole>(engine); }
  int PickupsAlive() const { return static_cast<int>(engine.FindObjectsOfType<ItemDiamond>().size()); }
  int EffectsAlive() const {
    int n = HitEffects::Instance() ? HitEffects::Instance()->alive() : 0;
    for (SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>())
      if (r->gameObject()->name().rfind("Explosive_", 0) == 0) ++n;
    return n;
  }
  std::size_t TriggerPairs() { return engine.ActiveScene()->Extension<PhysicsWorld2D>().triggerPairCount(); }
};

// p50 per row, for the growth summary.
std::map<int, double>& MedianByCrowd() {
  static std::map<int, double> m;
  return m;
}

void BM_LateGame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0)), shots = static_cast<int>(state.range(1)),
            pickups = static_cast<int>(state.range(2));
  LateStage stage(enemies, shots, pickups, true);
  double shotsAlive = 0, pickupsAlive = 0, effectsAlive = 0, pairs = 0;
  const benchstage::Frames f = benchstage::TimeFrames(state, [&] { stage.Step(); }, [&] {
    shotsAlive += stage.ShotsAlive();
    pickupsAlive += stage.PickupsAlive();
    effectsAlive += stage.EffectsAlive();
    pairs += static_cast<double>(stage.TriggerPairs());
  });
  if (benchstage::SkipIfStopped(state)) return;
  benchstage::ReportFrames(state, f);
  state.counters["shots"] = f.Mean(shotsAlive);
  state.counters["pickups"] = f.Mean(pickupsAlive);
  state.counters["hit_effects"] = f.Mean(effectsAlive);
  state.counters["trigger_pairs"] = f.Mean(pairs);
  if (shots == 0 && pickups == 0) MedianByCrowd()[enemies] = benchstage::Percentile(f.ms, 0.50);
}

// The stage's hero becomes hero `which` (1: Throne, 2: Autobot, 3: Brucy,
// 4: Megan, 5: Raphen; 0: it stays, without any weapon) with every talent it
// can be offered at level 6, and the stage plays until every pool has grown.
// Only the talent weapons fight, except on Raphen, whose super cannon fires at
// the cannon's target: its cannon stays.
void ArmHero(LateStage& stage, int which) {
  constexpr HeroID kHeroes[] = {HeroID::throne, HeroID::autobot, HeroID::brucy, HeroID::megan, HeroID::raphen};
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
}

// The same crowd fought by an armed hero (row `hero` as for ArmHero), timed
// like the rows above.
void BM_TalentWeapons(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0)), which = static_cast<int>(state.range(1));
  LateStage stage(enemies, 0, 0, false);  // the weapons push and pull their crowd
  ArmHero(stage, which);
  double shots = 0, areas = 0;
  const benchstage::Frames f = benchstage::TimeFrames(state, [&] { stage.Step(); }, [&] {
    shots += stage.TalentShotsAlive();
    areas += stage.AreasAlive();
  });
  if (benchstage::SkipIfStopped(state)) return;
  benchstage::ReportFrames(state, f);
  state.counters["shots"] = f.Mean(shots);
  state.counters["areas"] = f.Mean(areas);
}

void BM_WindowedTalentWeapons(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display: run it under xvfb-run -a");
    return;
  }
  LateStage stage(2000, 0, 0, false, true);
  auto* render = stage.engine.GetSystem<RenderSystem>();
  if (!render || !render->windowed()) {
    state.SkipWithError("the window did not open");
    return;
  }
  ArmHero(stage, 1);
  std::vector<double> ms;
  ms.reserve(4096);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    stage.Step();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  if (benchstage::SkipIfStopped(state)) return;
  const double n = static_cast<double>(std::max<std::size_t>(ms.size(), 1));
  state.counters["p50_ms"] = benchstage::Percentile(ms, 0.50);
  state.counters["p99_ms"] = benchstage::Percentile(ms, 0.99);
  state.counters["over_16_7ms_pct"] =
      100.0 * static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > 1000.0 / 60.0; })) / n;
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
      const double t0 = benchstage::CpuMs();
      engine.StepFor(kFrame);
      const double ms = benchstage::CpuMs() - t0;
      if (f < 5 * kFramesPerMinute) first.push_back(ms);
      if (f >= (kMinutes - 5) * kFramesPerMinute) last.push_back(ms);
      if (f == 5 * kFramesPerMinute - 1) heapAtFive = HeapInUse();
      // A result board ends the stage: the next one starts (the loader is not timed).
      if (!driver || driver->finished()) start();
    }
    const double heapAtEnd = HeapInUse();
    state.counters["p99_first5_ms"] = benchstage::Percentile(first, 0.99);
    state.counters["p99_last5_ms"] = benchstage::Percentile(last, 0.99);
    state.counters["p99_ratio"] = benchstage::Percentile(last, 0.99) / std::max(benchstage::Percentile(first, 0.99), 1e-9);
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
BENCHMARK(BM_WindowedTalentWeapons)->Iterations(600)->Unit(benchmark::kMillisecond);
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
