// Cost of one frame of the engine core: 10,000 active components with a
// per-frame hook and 10,000 routines waiting on game time, against a plain
// loop of virtual calls over the same components (the floor). Also counts
// heap allocations per steady frame (the goal is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

#include "bench/support/AllocationCounter.h"

namespace {
using namespace engine;

class Spinner : public Component {
 public:
  float angle = 0.0f;
  void OnUpdate() override { angle += Time::deltaTime() * 90.0f; }
};

Routine Waiter() {
  for (;;) co_await Wait::Seconds(1000.0f);
}

constexpr int kComponents = 10000;
constexpr int kRoutines = 10000;

struct World {
  Engine engine;
  std::vector<Spinner*> spinners;
  World() {
    for (int i = 0; i < kComponents; ++i) {
      auto* o = GameObject::Create("spinner");
      auto* s = o->AddComponent<Spinner>();
      spinners.push_back(s);
      if (i < kRoutines) s->StartRoutine(Waiter());
    }
    engine.StepFrames(3);  // warm: starts run, lists settle
  }
};

void BM_EngineFrame(benchmark::State& state) {
  World w;
  long long frames = 0;
  const long long before = benchalloc::count.load();
  for (auto _ : state) {
    w.engine.StepFor(1.0 / 60.0);
    ++frames;
  }
  const double perFrame = static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(frames);
  state.counters["allocs_per_frame"] = perFrame;
  state.counters["components"] = kComponents;
  state.counters["routines"] = kRoutines;
}

void BM_BaselineVirtualLoop(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    for (Spinner* s : w.spinners) s->OnUpdate();
    benchmark::ClobberMemory();
  }
}
}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineVirtualLoop)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
