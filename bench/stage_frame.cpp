// Cost of one stage frame of the actor core: a hero driving inside the map,
// 300 enemies (health, shield, damage intake, collider) each hit once per
// frame, 300 shots on their movers, and 20 target finders querying a radius
// of 6 every frame. The baseline is the same engine frame over the same
// objects without the stage components (colliders only). Also counts heap
// allocations per steady frame (the goal is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/Hero/Hero_Slowdown.h"
#include "GamePlay/Character/Hero/Hero_Speedup.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Maps/Map.h"
#include "Scripts/Others/PointerMovement.h"

#include "bench/support/FrameTimer.h"

namespace {
using namespace engine;

constexpr int kEnemies = 300;
constexpr int kShots = 300;
constexpr int kFinders = 20;

class Finder : public Base_FindTarget {
 public:
  std::vector<GameObject*> found;
  Vector2 posCheck() const override {
    const Vector3 p = transform()->position();
    return {p.x, p.y};
  }
  float range() const override { return 6.0f; }
  void OnUpdate() override { FindTargets(found); }
};

// Hits its enemy every frame with one record, as an area does.
class Hitter : public Component {
 public:
  Base_TakeDamage* target = nullptr;
  Damager record{0.001f, nullptr};
  void OnUpdate() override { target->TakeDamage(record); }
};

// Sends its shot to a new random goal on arrival.
class Shooter : public Component {
 public:
  PointerMovement* mover = nullptr;
  void Aim() {
    mover->SetDestination({Random::Range(-25.0f, 25.0f), Random::Range(-18.0f, 18.0f), 0.0f}, [this] { Aim(); });
  }
};

struct Stage {
  Engine engine;
  explicit Stage(bool withStage) {
    engine.AddSystem<PhysicsSystem2D>();
    Random::InitState(7);
    StageLayers::Name();
    auto* mapObject = GameObject::Create("Map");
    mapObject->layer(StageLayers::Map);
    auto* area = mapObject->AddComponent<BoxCollider2D>(Vector2{56, 40});
    area->isTrigger(true);
    if (withStage) mapObject->AddComponent<Map>()->mapArea = area;

    auto* hero = GameObject::Create("Hero");
    hero->layer(StageLayers::Hero);
    hero->AddComponent<Rigidbody2D>();
    hero->AddComponent<CircleCollider2D>(0.8f);
    if (withStage) {
      hero->AddComponent<Base_Data>()->OnObjectInited();
      hero->AddComponent<Hero_Speedup>();
      hero->AddComponent<Hero_Slowdown>();
      auto* motor = hero->AddComponent<Hero_Motor>();
      motor->moveToCenter = false;
      motor->bounds = {{0, 0, 0}, {28, 20, 0}};
      drive = motor;
    }
    for (int i = 0; i < kEnemies; ++i) {
      auto* e = GameObject::Create("Enemy");
      e->layer(StageLayers::Enemy);
      e->transform().position({Random::Range(-26.0f, 26.0f), Random::Range(-18.0f, 18.0f), 0.0f});
      e->AddComponent<CircleCollider2D>(0.5f)->isTrigger(true);
      if (withStage) {
        auto* data = e->AddComponent<Base_Data>();
        data->healthy = 1e9f;
        e->AddComponent<Base_Shield>();
        auto* receiver = e->AddComponent<Base_TakeDamage>();
        data->OnObjectInited();
        e->AddComponent<Hitter>()->target = receiver;
      }
    }
    for (int i = 0; i < kShots; ++i) {
      auto* s = GameObject::Create("Shot");
      s->transform().position({Random::Range(-25.0f, 25.0f), Random::Range(-18.0f, 18.0f), 0.0f});
      s->AddComponent<CircleCollider2D>(0.2f)->isTrigger(true);
      if (withStage) {
        auto* mover = s->AddComponent<PointerMovement>();
        mover->speed = 12.0f;
        auto* shooter = s->AddComponent<Shooter>();
        shooter->mover = mover;
        shooter->Aim();
      }
    }
    for (int i = 0; i < kFinders; ++i) {
      auto* f = GameObject::Create("Finder");
      f->transform().position({Random::Range(-20.0f, 20.0f), Random::Range(-15.0f, 15.0f), 0.0f});
      if (withStage) f->AddComponent<Finder>()->layerTarget = LayerMask::Of(StageLayers::Enemy);
    }
    engine.StepFrames(120);  // warm: starts, lists, query buffers
  }
  Hero_Motor* drive = nullptr;
};

void Run(benchmark::State& state, bool withStage) {
  Stage s(withStage);
  const benchstage::Frames f = benchstage::TimeFrames(state, [&] {
    if (s.drive) s.drive->MoveDirection({1.0f, 0.3f});
    s.engine.StepFor(1.0 / 60.0);
  });
  benchstage::ReportFrames(state, f);
}

void BM_StageFrame(benchmark::State& state) { Run(state, true); }
void BM_BaselineBareObjects(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineBareObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
