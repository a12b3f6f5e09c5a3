// Cost of one frame of a real stage: stage 1 loaded as the game loads it, with
// the wave director switched off and N enemies placed around the hero, chasing
// it with their contact checks, plus diamonds lying on the ground. The
// baseline is the same stage with the same enemies standing idle (their
// drive and attack switched off), and the chasing enemies under fire: the
// hero's side fires straight shots from the hero at random points every frame
// (the enemies cannot die, so only the shots' flight and hits are added).
// The hero's own gun is put away in those three. The gun benchmark puts each
// hero in turn into the stage with its main gun at level 6 firing into the
// stage's live-enemy cap of enemies that stand within its reach and cannot
// die, and reports the shots in flight. The burn benchmark lays 200 live fire
// puddles (Burn, ticking every 0.1 s through the physics grid) over the
// stage's live-enemy cap of idle enemies that cannot die; its baseline is the
// same stage and enemies without the puddles. The skills benchmark fills the
// stage's live-enemy cap with the kinds that use abilities (shooters, fans,
// poison trails, shields, slashes, burrowers, segments), chasing a hero that
// cannot die and unable to die themselves, so that their shots, pools and
// waves pile up as in a crowded late wave; its baseline is as many plain
// enemies chasing, equally undying. Also counts heap allocations
// per steady frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"

#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Burn.h"
#include "GamePlay/Weapons/Laser.h"
#include "GamePlay/Weapons/Slash.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/SavePrefs/SavePrefs.h"

#include "bench/support/FrameTimer.h"
#include "bench/support/StageSetup.h"

namespace {
using namespace engine;

struct Stage {
  Engine engine;
  int shots = 0;
  // `gunHero`: the hero whose main gun fires (none: the saved hero, its gun put away).
  // `burns`: live fire puddles laid over the enemies (their count is then the table's cap).
  // `kinds`: the enemy templates placed in turn; `undying`: they cannot die.
  // The hero cannot die in any of them: a dead hero's board would stop the stage.
  explicit Stage(int enemies, bool chasing, int shotsPerFrame = 0, HeroID gunHero = HeroID::none, int burns = -1,
                 const std::vector<std::string>& kinds = {"Enemy_Slime"}, bool undying = false)
      : shots(shotsPerFrame) {
    GameObject* hero = benchstage::LoadStage(engine, "bench-stage-enemies", [gunHero] {
      if (gunHero == HeroID::none) return;
      GameDatas::UnlockHero(gunHero);
      GameDatas::heroSelected(gunHero);
    });
    benchstage::KeepAlive(hero);
    if (gunHero == HeroID::none) benchstage::PutGunsAway(hero);
    else
      for (int level = 0; level < 6; ++level) GamePlay_Data::AddTalent(MainGunTalent(gunHero));
    if (enemies < 0) enemies = benchstage::EnemyCap();
    benchstage::Crowd crowd;
    crowd.kinds = kinds;
    // Under the hero's gun they stand within every gun's reach.
    if (gunHero != HeroID::none) crowd.minRadius = 1.0f, crowd.maxRadius = 6.5f;
    crowd.undying = shots > 0 || gunHero != HeroID::none || burns >= 0 || undying;
    crowd.idle = !chasing;
    benchstage::PlaceEnemies(enemies, crowd);
    for (int i = 0; i < burns; ++i) {
      const float a = Random::Range(0.0f, 6.2831853f);
      const float r = Random::Range(3.0f, 12.0f);
      GameObject* o = PoolingManager::GetObjectPooled(std::string("Burn"), Vector3{r * std::cos(a), r * std::sin(a), 0});
      auto* burn = o ? o->GetComponent<Burn>() : nullptr;
      if (!burn) continue;
      burn->damager = Damager(1.0f, burn);
      burn->Range = 1.5f;
      burn->timeLife = 1e6f;
      burn->Action();
    }
    for (int i = 0; i < 200; ++i)
      PoolingManager::GetObjectPooled(std::string("Item_Diamond1"),
                                      Vector3{Random::Range(-15.0f, 15.0f), Random::Range(-10.0f, 10.0f), 0});
    // Warm: pools, query buffers, first contacts, a full set of shots (a gun: several reloads; the
    // abilities: their periods, and their shots and pools up to the numbers they keep).
    const int warm = gunHero != HeroID::none ? 1200 : undying ? 1500 : 120;
    for (int i = 0; i < warm; ++i) Step();
  }
  static TalentID MainGunTalent(HeroID hero) {
    switch (hero) {
      case HeroID::raphen: return TalentID::cannon;
      case HeroID::megan: return TalentID::chainSaw;
      case HeroID::zane: return TalentID::missile;
      case HeroID::brucy: return TalentID::laser;
      case HeroID::mike: return TalentID::penetrating;
      case HeroID::autobot: return TalentID::autobotAttack;
      case HeroID::throne: return TalentID::throneAttack;
      case HeroID::deathGod: return TalentID::scythe;
      default: return TalentID::cube;
    }
  }
  int ShotsAlive() const { return benchstage::AliveOf<Bullet, Missile, Slash, Laser>(engine); }
  void Step() {
    GameObject* hero = benchstage::Hero();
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

void Run(benchmark::State& state, bool chasing, int shots = 0, HeroID gunHero = HeroID::none, int burns = -1,
         const std::vector<std::string>& kinds = {"Enemy_Slime"}, bool undying = false) {
  const int enemies = gunHero == HeroID::none && burns < 0 ? static_cast<int>(state.range(0)) : -1;
  Stage stage(enemies, chasing, shots, gunHero, burns, kinds, undying);
  double shotsAlive = 0;
  const benchstage::Frames f = benchstage::TimeFrames(state, [&] { stage.Step(); }, [&] {
    if (gunHero != HeroID::none) shotsAlive += stage.ShotsAlive();
  });
  if (benchstage::SkipIfStopped(state)) return;
  benchstage::ReportFrames(state, f);
  if (undying) {
    state.counters["shots_alive"] = benchstage::AliveOf<Bullet, Slash>(stage.engine);
    state.counters["pools_alive"] = benchstage::Alive<Burn>(stage.engine);
  }
  if (burns >= 0) {
    state.counters["burns_alive"] = benchstage::Alive<Burn>(stage.engine);
    state.counters["enemies"] = benchstage::EnemyCap();
  }
  if (gunHero != HeroID::none) {
    state.counters["shots_alive"] = f.Mean(shotsAlive);
    state.counters["enemies"] = benchstage::EnemyCap();
  }
}

void BM_StageEnemiesChasing(benchmark::State& state) { Run(state, true); }
void BM_StageEnemiesIdle(benchmark::State& state) { Run(state, false); }
void BM_StageEnemiesUnderFire(benchmark::State& state) { Run(state, true, 4); }
// Arg: the HeroID of the hero whose main gun fires.
void BM_StageHeroGun(benchmark::State& state) {
  state.SetLabel(ToString(static_cast<HeroID>(state.range(0))));
  Run(state, false, 0, static_cast<HeroID>(state.range(0)));
}
// Enemies that use their abilities, and the baseline: as many plain ones, equally undying.
void BM_StageEnemiesSkilled(benchmark::State& state) {
  Run(state, true, 0, HeroID::none, -1,
      {"Enemy_Shooter", "Enemy_Mage", "Enemy_Spider", "Enemy_Tank", "Enemy_Golem", "Enemy_Ghost", "Enemy_Worm",
       "Enemy_Zombie"},
      true);
}
void BM_StageEnemiesPlainUndying(benchmark::State& state) { Run(state, true, 0, HeroID::none, -1, {"Enemy_Slime"}, true); }
// Arg: live fire puddles over the cap of idle enemies (0: the baseline).
void BM_StageBurns(benchmark::State& state) { Run(state, false, 0, HeroID::none, static_cast<int>(state.range(0))); }
}  // namespace

BENCHMARK(BM_StageEnemiesChasing)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageEnemiesIdle)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageEnemiesUnderFire)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageEnemiesPlainUndying)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageEnemiesSkilled)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageHeroGun)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageBurns)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
