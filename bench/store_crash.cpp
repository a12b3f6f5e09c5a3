// The crash suite's long mode: 1,000 writers killed with SIGKILL at random
// moments (bench_store_crash --kills N for another count). After each kill
// the store must pass SQLite's full check and hold every acknowledged write.
// Reports the kills, the acknowledged writes, the corrupt opens and the lost
// writes, and the time per kill next to the time of the same writes left to
// finish (the baseline), so the cost of opening after a crash shows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/services/SqlitePrefStore.h"
#include "services/StoreCrashRun.h"

namespace {

int g_kills = 1000;

std::string FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "store-crash-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  return pattern;
}

void BM_KilledWriters(benchmark::State& state) {
  for (auto _ : state) {
    const std::string dir = FreshFolder();
    const auto r = engine::testing::RunStoreCrashes(dir + "/prefs.db", g_kills, 20261228);
    std::filesystem::remove_all(dir);
    state.counters["kills"] = r.kills;
    state.counters["acknowledged"] = r.acknowledged;
    state.counters["corrupt"] = r.corrupt;
    state.counters["lost"] = r.lost;
    if (r.corrupt || r.lost) state.SkipWithError(r.firstFault.c_str());
  }
}
BENCHMARK(BM_KilledWriters)->Iterations(1)->Unit(benchmark::kMillisecond);

// Baseline: one writer that is not killed, reopening the store as often.
void BM_ReopenedWriters(benchmark::State& state) {
  for (auto _ : state) {
    const std::string dir = FreshFolder();
    std::int64_t i = 0;
    for (int round = 0; round < g_kills; ++round) {
      engine::SqlitePrefStore store(dir + "/prefs.db");
      for (int n = 0; n < 100; ++n) engine::testing::CrashWrite(store, i++);
    }
    std::filesystem::remove_all(dir);
  }
}
BENCHMARK(BM_ReopenedWriters)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--kills") == 0) g_kills = std::atoi(argv[i + 1]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
