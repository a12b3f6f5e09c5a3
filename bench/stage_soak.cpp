// Soak of auto-played stages, meant for the sanitizer build
// (build/asan/bench_stage_soak --minutes 30; two minutes by default, as
// `make bench` runs it): stage after stage, each in a
// fresh engine and data folder as `game-app --autoplay` plays it (with short
// waves, so that many stages fit), until the time is up. A sanitizer finding
// aborts the run; the leak check runs at exit. Reports the stages played, how
// many reached their result board, and the resident memory after the first
// stage (the baseline) against the memory after the last, with the growth
// per stage over the second half of the run, which must be none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/SqlitePrefStore.h"

#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GameStart/Manager/GameApp.h"
#include "Scenes/AutoPlayDriver.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/SavePrefs/SavePrefs.h"

namespace {

double g_minutes = 2.0;
int g_stage = 1;

// Resident memory in KiB.
long ResidentKiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

enum class Outcome { Finished, TimedOut, NotBuilt };

// One stage to its result board, or why it did not get there.
Outcome PlayOneStage(const std::string& folder) {
  std::filesystem::create_directories(folder);
  engine::Paths::SetDataDir(folder);
  SavePrefs::UseStore(std::make_shared<engine::SqlitePrefStore>(folder + "/prefs.sqlite"));
  Outcome outcome = Outcome::NotBuilt;
  {
    engine::EngineOptions options;
    options.seed = 1;
    engine::Engine engine(options);
    engine.AddSystem<engine::InputSystem>();
    engine::RenderOptions render;
    render.headless = true;
    engine.AddSystem<engine::RenderSystem>(render);
    GameApp::Setup(engine);
    GamePlay_SpawnEnemies::testWaveDuration = 3.0f;
    if (scenes::StartStage(engine, g_stage)) {
      auto* driver = engine::GameObject::Create("AutoPlayDriver")->AddComponent<AutoPlayDriver>();
      for (int frame = 0; frame < 60 * 60 * 4 && !driver->finished(); ++frame) engine.StepFor(1.0 / 60.0);
      outcome = driver->finished() ? Outcome::Finished : Outcome::TimedOut;
    }
  }
  SavePrefs::UseStore(nullptr);
  engine::StaticState::ResetAll();
  std::filesystem::remove_all(folder);
  return outcome;
}

void BM_AutoPlayedStages(benchmark::State& state) {
  const std::string root = (std::filesystem::temp_directory_path() / "bench-stage-soak").string();
  for (auto _ : state) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::ratio<60>>(g_minutes);
    std::vector<long> resident;
    int stages = 0, finished = 0;
    do {
      const Outcome outcome = PlayOneStage(root + "/" + std::to_string(stages));
      if (outcome == Outcome::NotBuilt) break;  // the same every time (run from the checkout: assets/ is relative)
      finished += outcome == Outcome::Finished ? 1 : 0;
      ++stages;
      resident.push_back(ResidentKiB());
    } while (std::chrono::steady_clock::now() < end);
    if (stages == 0) {
      state.SkipWithError("the stage cannot be built");
      break;
    }
    const std::size_t half = resident.size() / 2;
    state.counters["stages"] = stages;
    state.counters["finished"] = finished;
    state.counters["rss_first_KiB"] = static_cast<double>(resident.front());
    state.counters["rss_last_KiB"] = static_cast<double>(resident.back());
    state.counters["growth_KiB_per_stage_2nd_half"] =
        resident.size() > 2 ? static_cast<double>(resident.back() - resident[half]) /
                                  static_cast<double>(resident.size() - 1 - half)
                            : 0.0;
    if (finished != stages) state.SkipWithError("a stage did not reach its result board");
  }
}
BENCHMARK(BM_AutoPlayedStages)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--minutes") == 0) g_minutes = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--stage") == 0) g_stage = std::atoi(argv[i + 1]);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
