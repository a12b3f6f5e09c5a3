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

#include "engine/scene/Engine.h"

#include "GamePlay/Character/Drone/Drone_Skill.h"
#include "GamePlay/Character/Drone/Zagg/ZaggBoom.h"
#include "GamePlay/Character/Hero/Weapon/Bomb/Bomb.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Weapons/Boomerang.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/BulletBouncing.h"
#include "GamePlay/Weapons/BulletCurve.h"
#include "GamePlay/Weapons/BulletFreeze.h"
#include "GamePlay/Weapons/ImmortalCircle.h"
#include "GamePlay/Weapons/LightningStrike.h"
#include "GamePlay/Weapons/SuperBoom.h"
#include "GamePlay/Weapons/TornadoStorm.h"
#include "Scripts/Datas/GameDatas.h"

#include "bench/support/FrameTimer.h"
#include "bench/support/StageSetup.h"

namespace {
using namespace engine;

constexpr int kSkillEvery = 360;  // frames: 6 s

struct Stage {
  Engine engine;
  Drone_Skill* skill = nullptr;
  long long frame = 0;

  explicit Stage(DroneID droneID) {
    GameObject* hero = benchstage::LoadStage(engine, "bench-stage-drones", [droneID] {
      if (droneID != DroneID::none) GameDatas::UnlockDrone(droneID);
      GameDatas::droneSelected(droneID);
    });
    benchstage::PutGunsAway(hero);
    benchstage::KeepAlive(hero);
    GameObject* drone = GamePlay_LoadCharacter::Instance() ? GamePlay_LoadCharacter::Instance()->drone() : nullptr;
    skill = drone ? drone->GetComponent<Drone_Skill>() : nullptr;
    benchstage::Crowd crowd;
    crowd.minRadius = 1.5f;  // within the drone's range of 7
    crowd.maxRadius = 6.0f;
    crowd.undying = crowd.idle = true;
    benchstage::PlaceEnemies(benchstage::EnemyCap(), crowd);
    // Warm: pools, query buffers, routines, ten uses of the skill (a minute).
    for (int i = 0; i < 3600; ++i) Step();
  }
  void Step() {
    if (skill && frame % kSkillEvery == 0) skill->Action();
    ++frame;
    engine.StepFor(1.0 / 60.0);
  }
  int ShotsAlive() const {
    return benchstage::AliveOf<Bullet, BulletCurve, BulletFreeze, LightningStrike, Boomerang, TornadoStorm, ZaggBoom, Bomb,
                               BulletBouncing, ImmortalCircle, SuperBoom>(engine);
  }
};

// Arg: the DroneID chosen (0: none, the baseline).
void BM_StageDrone(benchmark::State& state) {
  const auto droneID = static_cast<DroneID>(state.range(0));
  state.SetLabel(ToString(droneID));
  Stage stage(droneID);
  double shotsAlive = 0;
  const benchstage::Frames f =
      benchstage::TimeFrames(state, [&] { stage.Step(); }, [&] { shotsAlive += stage.ShotsAlive(); });
  if (benchstage::SkipIfStopped(state)) return;
  benchstage::ReportFrames(state, f);
  state.counters["shots_alive"] = f.Mean(shotsAlive);
  state.counters["enemies"] = benchstage::EnemyCap();
}

}  // namespace

BENCHMARK(BM_StageDrone)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
