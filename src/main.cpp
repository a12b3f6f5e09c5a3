// The game's executable: parses the command line and runs the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>
#include <thread>

#include "GameStart/Manager/GameApp.h"
#include "GameStart/Manager/GameIdentity.h"
#include "Scenes/AutoPlayDriver.h"
#include "Scenes/GameScenes.h"
#include "Scenes/RenderDemo.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeOnline.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Engine.h"
#include "engine/services/HttpCloudTree.h"

namespace {

// The fixed step of a headless run, and the rate at which --seconds is turned into frames.
constexpr double kFrameTime = 1.0 / 60.0;
// The frame count is an int: the longest run it can count, in whole seconds.
constexpr double kMaxSeconds = static_cast<double>(static_cast<long long>((INT_MAX - 0.5) * kFrameTime));

// A finite number of seconds from 0 to kMaxSeconds (CLI::Range lets NaN through).
const CLI::Validator kSecondsRange(
    [](std::string& text) -> std::string {
      const std::string range = "from 0 to " + std::to_string(static_cast<long long>(kMaxSeconds));
      char* end = nullptr;
      // `end` must land on the terminator, so "12s" is refused, while "2.5" and "1e3" pass.
      const double v = std::strtod(text.c_str(), &end);
      // Empty text needs its own test: strtod stops at once on the terminator and returns 0, which
      // would otherwise pass as valid.
      if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0.0 || v > kMaxSeconds)
        return "'" + text + "' is not a number of seconds " + range;
      // An empty string tells CLI11 that the value is accepted; other text is the error message.
      return {};
    },
    "SECONDS in [0 - " + std::to_string(static_cast<long long>(kMaxSeconds)) + "]");

// A whole number from `low` to `high`, refused in words ("'abc' is not a number of frames: give a whole number
// from 0 to ...");
// the text itself is never echoed at more than 40 characters.
CLI::Validator WholeNumber(const std::string& what, unsigned long long low, unsigned long long high) {
  const std::string range = "from " + std::to_string(low) + " to " + std::to_string(high);
  // The lambda copies its captures, because the validator outlives this call and its arguments.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        // 37 characters plus the three dots make exactly 40.
        const std::string shown = text.size() > 40 ? text.substr(0, 37) + "..." : text;
        // Checked before the conversion because strtoull accepts more than digits: "-1" would wrap
        // around to a huge number, and leading blanks or a plus sign would pass.
        const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
        // refuse a good number.
        errno = 0;
        const unsigned long long v = digits ? std::strtoull(text.c_str(), nullptr, 10) : 0;
        // On overflow strtoull returns the largest value, which is not above `high` when that is
        // the 64-bit maximum, as for the seed. ERANGE is what catches that case.
        if (!digits || errno == ERANGE || v < low || v > high)
          return "'" + shown + "' is not " + what + ": give a whole number " + range;
        return {};
      },
      range);
}

// The scenes --scene can start in.
const std::vector<std::string> kSceneNames = {scenes::kGameStart, scenes::kGameMenu, scenes::kGamePlay,
                                              scenes::kRenderDemo};

}  // namespace

// Works in a fixed order: options, data folder and log, services, engine, game setup, first scene,
// loop, then screenshot and teardown. Failures before the loop return 1 at once. After the loop
// they set `status` instead, so that the remaining steps and the teardown still run.
int main(int argc, char** argv) {
  CLI::App app{"Top-down hero action game"};
  bool headless = false;
  int frames = 0;
  double seconds = 0.0;
  std::string dataDir;
  std::uint64_t seed = 1;
  app.add_flag("--headless", headless, "Run without a window, with a fixed frame time");
  app.add_option("--frames", frames, "Frames to run, then exit")->check(WholeNumber("a number of frames", 0, INT_MAX));
  app.add_option("--seconds", seconds, "Seconds of play to run headless, then exit")->check(kSecondsRange);
  app.add_option("--data-dir", dataDir, "Folder for every file the game writes");
  app.add_option("--seed", seed, "Seed of the random source")
      ->check(WholeNumber("a seed", 0, std::numeric_limits<std::uint64_t>::max()));
  std::string screenshot;
  std::string sceneName;
  bool fullscreen = false;
  // 0 means that no stage was asked for; the option itself accepts nothing below 1.
  int stage = 0;
  app.add_option("--stage", stage, "Start straight in this stage (normal mode, the saved hero)")
      ->check(WholeNumber("a stage", 1, INT_MAX));
  std::string level = "normal";
  app.add_option("--level", level, "Difficulty of the --stage run: normal, hard or veryhard")
      ->check(CLI::IsMember({"normal", "hard", "veryhard"}));
  app.add_option("--screenshot", screenshot, "Write a PNG of the last frame's view to this file");
  std::string sceneList;
  for (const auto& name : kSceneNames) sceneList += (sceneList.empty() ? "" : ", ") + name;
  app.add_option("--scene", sceneName, "Scene to start in: " + sceneList + " (default: " + scenes::kGameStart + ")")
      ->check(CLI::IsMember(kSceneNames));
  bool autoplay = false;
  app.add_flag("--autoplay", autoplay,
               "Play the stage of --stage (default 1) by itself until its result board opens, print the outcome "
               "as one JSON line and exit");
  app.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 or Alt+Enter toggles it)");
  // A phone held upright, for one: --window 720x1280.
  int windowWidth = 1280, windowHeight = 720;
  app.add_option_function<std::string>(
         "--window",
         [&](const std::string& text) {
           int w = 0, h = 0;
           char tail = 0;
           // The extra %c detects trailing text: "1280x720" fills two fields and passes,
           // "1280x720p" fills three and "1280" one, so both are refused. The outer variables
           // change only after every check has passed.
           if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 320 || h < 320 || w > 7680 || h > 7680)
             throw CLI::ValidationError("--window", "'" + text + "' is not WIDTHxHEIGHT, each from 320 to 7680");
           windowWidth = w;
           windowHeight = h;
         },
         "Window size and screen resolution, WIDTHxHEIGHT (default 1280x720)");
  std::string cloud = "memory";
  app.add_option("--cloud", cloud,
                 "The cloud tree: memory (in process, kept in the data folder) or http://HOST:PORT (a treedb "
                 "service; writes are signed with the secret of $TREEDB_SECRET or $TREEDB_SECRET_FILE)");
  std::string timeServer;
  app.add_option("--time-server", timeServer,
                 "The network time (daytime, TCP) service the online modes trust, HOST:PORT (default "
                 "time.nist.gov:13)");
  // Returns from main on a bad option and also on --help, before any folder or file has been
  // touched.
  CLI11_PARSE(app, argc, argv);

  engine::App::SetIdentity(GameIdentity::Get());
  if (!dataDir.empty()) engine::Paths::SetDataDir(dataDir);
  // The log file goes into this folder, so the folder has to exist before the log is opened.
  if (!engine::Paths::MakeDirs(engine::Paths::DataDir())) {
    std::fprintf(stderr, "cannot create the data folder %s\n", engine::Paths::DataDir().c_str());
    return 1;
  }
  engine::Log::OpenFile(engine::Paths::DataFile("log.txt"));

  if (cloud != "memory") {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (cloud.rfind("http://", 0) != 0 && cloud.rfind("https://", 0) != 0) {
      std::fprintf(stderr, "--cloud takes memory or http://HOST:PORT\n");
      return 1;
    }
    engine::HttpCloudTreeSettings settings;
    settings.baseUrl = cloud;
    // A function and not a value: the user id and the token are read when it is called, not while
    // the options are being handled.
    settings.credentials = [] {
      const engine::IGamesService& user = ServiceManager::GamesService();
      return engine::CloudCredentials{user.UserId(), user.AccessToken()};
    };
    RealtimeDatabaseManager::UseDatabase(std::make_shared<engine::HttpCloudTree>(std::move(settings)));
  }
  if (!timeServer.empty()) {
    const auto colon = timeServer.rfind(':');
    // Without a colon the port is 13 and substr below takes the whole text as the host. "host:"
    // and "host:abc" give port 0 and are refused, as is ":13", which has no host.
    const int port = colon == std::string::npos ? 13 : std::atoi(timeServer.c_str() + colon + 1);
    if (colon == 0 || port < 1 || port > 65535) {
      std::fprintf(stderr, "--time-server takes HOST or HOST:PORT\n");
      return 1;
    }
    engine::DaytimeSettings daytime;
    daytime.host = timeServer.substr(0, colon);
    daytime.port = static_cast<std::uint16_t>(port);
    TimeOnline::Configure(daytime);
  }
  // --seconds wins over --frames. Adding 0.5 rounds to the nearest frame, so a quotient just under
  // a whole number does not lose one: 2.5 seconds become 150 frames. The upper limit of the
  // option, 35791394 seconds, gives 2147483640 frames, which still fits an int.
  if (seconds > 0.0) frames = static_cast<int>(seconds / kFrameTime + 0.5);
  // A screenshot with no length given needs a single frame. Autoplay is left out because it has to
  // run until its stage ends.
  if (frames == 0 && !screenshot.empty() && !autoplay) frames = 1;

  scenes::RegisterRenderDemo();

  // Callable twice, since a failed window leads to a second, headless engine. The clock is set
  // only with a window; a headless run is handed its frame time at every step.
  auto makeEngine = [&](bool withWindow) {
    engine::EngineOptions options;
    options.seed = seed;
    if (withWindow) options.clock = std::make_shared<engine::SteadyClock>();
    auto e = std::make_unique<engine::Engine>(options);
    e->AddSystem<engine::InputSystem>();  // first: its BeginFrame is the frame's input step
    engine::RenderOptions renderOptions;
    renderOptions.headless = !withWindow;
    renderOptions.window.title = "Topdown Heroes";
    renderOptions.window.fullscreen = fullscreen;
    renderOptions.window.width = renderOptions.window.logicalWidth = windowWidth;
    renderOptions.window.height = renderOptions.window.logicalHeight = windowHeight;
    e->AddSystem<engine::RenderSystem>(renderOptions);
    return e;
  };
  auto enginePtr = makeEngine(!headless);
  if (!headless && !enginePtr->GetSystem<engine::RenderSystem>()->windowed()) {
    // No display: the run goes on headless, with the fixed frame time of a headless run.
    headless = true;
    // The first engine is destroyed before the second is built, so the two do not exist side by
    // side.
    enginePtr.reset();
    enginePtr = makeEngine(false);
  }
  // Taken after the possible replacement above; a reference to the first engine would dangle.
  engine::Engine& engine = *enginePtr;
  auto* renderSystem = engine.GetSystem<engine::RenderSystem>();
  GameApp::Setup(engine);
  // A window tells the player on the start screen that progress will not be
  // saved; a run without one has nobody to tell, so it fails instead.
  if (headless && SavePrefs::Store().health() == engine::IPrefStore::Health::MemoryOnly) {
    std::fprintf(stderr, "progress cannot be saved: the preference store in %s cannot be opened\n",
                 engine::Paths::DataDir().c_str());
    return 1;
  }

  // The name chosen here matters only without a stage: with --stage or --autoplay, StartStage
  // picks the scene and --scene has no effect.
  if (sceneName.empty()) sceneName = engine::Engine::HasScene("GameStart") ? "GameStart" : scenes::kRenderDemo;
  if (autoplay && stage == 0) stage = 1;
  if (stage > 0) {
    // Stays 0 when there are no maps, and then every stage number is refused.
    int lastStage = 0;
    for (const auto& map : ResourcesData::GetMapDatabases()) lastStage = std::max(lastStage, map->stage);
    if (stage > lastStage) {
      std::fprintf(stderr, "--stage: the stages run from 1 to %d, not %d\n", lastStage, stage);
      return 1;
    }
  }
  engine::Ref<AutoPlayDriver> autoPlayer;
  if (stage > 0) {
    std::string why;
    // The option accepts three words, so whatever is not "veryhard" or "hard" here is "normal".
    const GameLevel gameLevel = level == "veryhard" ? GameLevel::veryhard
                                : level == "hard"   ? GameLevel::hard
                                                    : GameLevel::normal;
    if (!scenes::StartStage(engine, stage, &why, gameLevel)) {
      std::fprintf(stderr, "cannot start stage %d: %s\n", stage, why.empty() ? "the scene did not load" : why.c_str());
      return 1;
    }
    if (autoplay) {
      autoPlayer = engine::GameObject::Create("AutoPlayDriver")->AddComponent<AutoPlayDriver>();
      autoPlayer->onResult = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Output to a pipe or file is buffered, so the flush lets a waiting reader have the line
        // at once.
        std::fflush(stdout);
      };
    }
  } else if (!engine.LoadSceneNow(sceneName)) {
    std::fprintf(stderr, "unknown scene %s\n", sceneName.c_str());
    return 1;
  }

  int ran = 0;
  if (headless) {
    // An auto-played stage runs to its end (within two hours of play).
    if (frames == 0) frames = autoplay ? 2 * 60 * 60 * 60 : 600;
    // With no length given the limit is 432000 frames for autoplay, 7200 seconds at 60 a second,
    // and otherwise 600 frames, or 10 seconds of play. Nothing sleeps here, so play can pass
    // faster than real time.
    while (ran < frames && !engine.QuitRequested()) {
      engine.StepFor(kFrameTime);
      ++ran;
    }
  } else {
    // The real clock; vsync paces the loop, and a sleep holds it to the target frame rate without it.
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!engine.QuitRequested() && (frames == 0 || ran < frames)) {
      engine.Step();
      ++ran;
      // Read anew each frame, because the game may change its target while running; 60 stands in
      // when none is set.
      const int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
      // The deadline moves on from the previous deadline and not from the current time, so one
      // slightly long sleep is made up in the next frame. At 60 a second the step is 16666
      // microseconds.
      next += std::chrono::microseconds(1000000 / fps);
      const auto now = Clock::now();
      // A frame that overran its deadline resets it to now. Otherwise, after a long stall, the
      // loop would rush through frames without sleeping until it had caught up.
      if (next > now) std::this_thread::sleep_until(next);
      else next = now;
    }
  }
  engine::Log::Info("ran " + std::to_string(ran) + (headless ? " frames headless" : " frames"));
  int status = 0;
  // Covers a run that used up its frames as well as one that was quit before the result board
  // opened.
  if (autoplay && !(autoPlayer && autoPlayer->finished())) {
    std::fprintf(stderr, "the auto-played stage did not reach its result board\n");
    status = 1;
  }
  // Has to come before the engine is destroyed, as the render system belongs to it.
  if (!screenshot.empty() && !renderSystem->Screenshot(screenshot)) {
    std::fprintf(stderr, "cannot write the screenshot %s\n", screenshot.c_str());
    status = 1;
  }
  // Destroyed explicitly before the log is closed, so that messages written during the teardown
  // still reach the file.
  enginePtr.reset();
  engine::Log::CloseFile();
  return status;
}
