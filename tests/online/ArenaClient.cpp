// One headless game client of the Arena, for the many-client scenario: its own
// data folder (save and identity), the treedb service, and a wall clock fixed
// at the given instant (the network time is not asked). It does one thing and
// prints one JSON line:
//   visit  opens the Arena board and waits for the visit to end:
//          {"state", "settled", "gold", "gem", "rank", "rows", "reward"}
//   play   the visit, then a run of --seconds and --kills posted as the stage
//          posts it: the visit's line and {"posted"}
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>
#include <engine/anim/AnimationSystem.h>
#include <engine/audio/AudioSystem.h>
#include <engine/core/AppIdentity.h>
#include <engine/core/Paths.h>
#include <engine/core/WallClock.h>
#include <engine/scene/Engine.h>
#include <engine/services/HttpCloudTree.h>
#include <engine/services/LocalGamesService.h>
#include <engine/services/ServicePump.h>
#include <engine/ui/UiSystem.h>
#include <nlohmann/json.hpp>

#include "GameMenu/Boards/BoardArena/BoardArena.h"
#include "GameStart/Manager/GameApp.h"
#include "GameStart/Manager/GameIdentity.h"
#include "Scenes/ArenaBoard.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Arena/ArenaAPI.h"
#include "Scripts/Arena/ArenaSetup.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeOnline.h"
#include "support/NoNetworkTime.h"

namespace {

const char* StateName(BoardArena::State state) {
  switch (state) {
    case BoardArena::State::visiting: return "visiting";
    case BoardArena::State::closed: return "closed";
    case BoardArena::State::disconnected: return "disconnected";
    case BoardArena::State::waiting: return "waiting";
    case BoardArena::State::running: return "running";
    case BoardArena::State::ended: return "ended";
  }
  return "?";
}

// Steps frames (paced lightly, the requests run in real time) until `done`, within `seconds`.
template <typename Done>
bool StepUntil(engine::Engine& e, Done done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    e.StepFor(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"An Arena client"};
  std::string cloud, dataDir, action, secret;
  std::int64_t now = 0;
  double seconds = 0;
  int kills = 0;
  app.add_option("--cloud", cloud, "http://HOST:PORT of treedb")->required();
  app.add_option("--data-dir", dataDir, "the client's data folder (identity.json in it names the player)")->required();
  app.add_option("--secret", secret, "the secret the sign-in signs with")->required();
  app.add_option("--now", now, "the wall clock, Unix seconds (UTC)")->required();
  app.add_option("action", action, "visit or post")->required()->check(CLI::IsMember({"visit", "play"}));
  app.add_option("--seconds", seconds, "the run's time (play)");
  app.add_option("--kills", kills, "the run's kills (play)");
  CLI11_PARSE(app, argc, argv);

  engine::App::SetIdentity(GameIdentity::Get());
  engine::Paths::SetDataDir(dataDir);
  engine::WallClock::Set(std::make_shared<engine::FixedWallClock>(engine::WallTime{now * 1'000'000LL, 0}));
  TimeOnline::UseClient(std::make_shared<testsupport::NoNetworkTime>());
  engine::LocalGamesServiceSettings games;
  games.identityFile = dataDir + "/identity.json";
  games.tokenSecret = secret;
  ServiceManager::UseGamesService(std::make_shared<engine::LocalGamesService>(games));
  engine::HttpCloudTreeSettings settings;
  settings.baseUrl = cloud;
  settings.credentials = [] {
    const engine::IGamesService& user = ServiceManager::GamesService();
    return engine::CloudCredentials{user.UserId(), user.AccessToken()};
  };
  auto tree = std::make_shared<engine::HttpCloudTree>(std::move(settings));
  RealtimeDatabaseManager::UseDatabase(tree);

  engine::Engine e;
  e.AddSystem<engine::ServicePump>();
  engine::AudioOptions audio;
  audio.output = engine::AudioOptions::Output::Null;
  e.AddSystem<engine::AudioSystem>(audio);
  e.AddSystem<engine::AnimationSystem>();
  e.AddSystem<engine::ui::UiSystem>();
  GameApp::Setup(e);
  engine::Engine::RegisterScene("ArenaClient", [](engine::Scene& scene) {
    scenes::BuildSceneRoots([](engine::Transform* boards) { scenes::BuildArenaBoard(boards); });
    scenes::PoolEveryTemplate(scene);
  });
  if (!e.LoadSceneNow("ArenaClient")) return 2;
  e.StepFor(1.0 / 60.0);
  const auto idle = [&] { return tree->PendingCount() == 0; };

  nlohmann::json out;
  Board_UIs::Instance()->OpenBoard("BoardArena");
  auto* board = e.FindObjectOfType<BoardArena>(true);
  if (!board) return 2;
  if (!StepUntil(e, [&] { return board->state() != BoardArena::State::visiting; }, 30)) return 3;
  StepUntil(e, idle, 10);  // what a chain does after its answer (the start check)
  out["state"] = StateName(board->state());
  out["settled"] = board->settled();
  out["gold"] = GameDatas::Gold();
  out["gem"] = GameDatas::Gem();
  out["rank"] = ArenaSetup::rankCurrent;
  out["rows"] = board->poolsPlayerItem.size();
  out["reward"] = board->boardReward && board->boardReward->gameObject()->activeSelf();
  if (action == "play") {
    std::optional<bool> posted;
    ArenaAPI::Entry run;
    run.playerName = GameDatas::playerName();
    run.time = TimeSpan::FromSeconds(seconds);
    run.countKilled = kills;
    ArenaAPI::PostData(run, [&](bool ok) { posted = ok; });
    if (!StepUntil(e, [&] { return posted.has_value(); }, 30)) return 3;
    StepUntil(e, idle, 10);
    out["posted"] = *posted;
  }
  std::printf("%s\n", out.dump().c_str());
  return 0;
}
