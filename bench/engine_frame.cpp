// Cost of one frame of the engine core: 10,000 active components with a
// per-frame hook and 10,000 routines waiting on game time, against a plain
// loop of virtual calls over the same components (the floor). Also counts
// heap allocations per steady frame (the goal is none).
#include <benchmark/benchmark.h>

#ifndef ROUTINES
#define ROUTINES 10000
#endif
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace {
std::atomic<long long> g_allocs{0};
}

// Counting replacements of the global allocation functions; GCC cannot see
// that the matching delete below frees what this new took from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
constexpr int kRoutines = ROUTINES;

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
  const long long before = g_allocs.load();
  for (auto _ : state) {
    w.engine.StepFor(1.0 / 60.0);
    ++frames;
  }
  const double perFrame = static_cast<double>(g_allocs.load() - before) / static_cast<double>(frames);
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
