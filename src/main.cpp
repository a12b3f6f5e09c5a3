// The game's executable: parses the command line and runs the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/Engine.h"

int main(int argc, char** argv) {
  CLI::App app{"Top-down hero action game"};
  bool headless = false;
  int frames = 0;
  double seconds = 0.0;
  std::string dataDir;
  std::uint64_t seed = 1;
  app.add_flag("--headless", headless, "Run without a window, with a fixed frame time");
  app.add_option("--frames", frames, "Frames to run headless, then exit")->check(CLI::NonNegativeNumber);
  app.add_option("--seconds", seconds, "Seconds of play to run headless, then exit")->check(CLI::NonNegativeNumber);
  app.add_option("--data-dir", dataDir, "Folder for every file the game writes");
  app.add_option("--seed", seed, "Seed of the random source");
  CLI11_PARSE(app, argc, argv);

  if (!dataDir.empty()) engine::Paths::SetDataDir(dataDir);
  if (!engine::Paths::MakeDirs(engine::Paths::DataDir())) {
    std::fprintf(stderr, "cannot create the data folder %s\n", engine::Paths::DataDir().c_str());
    return 1;
  }
  engine::Log::OpenFile(engine::Paths::DataFile("log.txt"));

  constexpr double kFrameTime = 1.0 / 60.0;
  if (seconds > 0.0) frames = static_cast<int>(seconds / kFrameTime + 0.5);
  if (!headless && frames == 0) headless = true;  // no window yet: the loop runs headless
  if (frames == 0) frames = 600;

  engine::EngineOptions options;
  options.seed = seed;
  engine::Engine engine(options);
  engine.StepFrames(frames, kFrameTime);
  engine::Log::Info("ran " + std::to_string(frames) + " frames headless");
  engine::Log::CloseFile();
  return 0;
}
