// One headless game client of the Tournament, for the many-client scenario:
// its own data folder (save and identity), the treedb service, and a wall
// clock fixed at the given instant that is also its network time. It does one
// thing and prints one JSON line:
//   visit  opens the tournament board and waits until the opening (and a
//          reset it may run) has ended: {"state", "canPlay", "resets", "rows", "claimable"}
//   play   the visit, then a run of --rescued hostages in --seconds uploaded
//          as the stage uploads it: the visit's line and {"posted"}
//   claim  the visit, then the claim of the player's place, twice:
//          the visit's line and {"place", "again", "gold", "gem"}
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

#include "GameMenu/Boards/BoardTournament/NormalTournament.h"
#include "GameStart/Manager/GameApp.h"
#include "GameStart/Manager/GameIdentity.h"
#include "Scenes/SceneUi.h"
#include "Scenes/TournamentBoard.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeOnline.h"
#include "Scripts/Tournament/TournamentAPI.h"
#include "support/WallClockNetworkTime.h"

namespace {

const char* StateName(NormalTournament::State state) {
  switch (state) {
    case NormalTournament::State::opening: return "opening";
    case NormalTournament::State::closed: return "closed";
    case NormalTournament::State::shown: return "shown";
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
  CLI::App app{"A Tournament client"};
  std::string cloud, dataDir, action, secret;
  std::int64_t now = 0;
  double seconds = 0;
  int rescued = 0;
  app.add_option("--cloud", cloud, "http://HOST:PORT of treedb")->required();
  app.add_option("--data-dir", dataDir, "the client's data folder (identity.json in it names the player)")->required();
  app.add_option("--secret", secret, "the secret the sign-in signs with")->required();
  app.add_option("--now", now, "the wall clock and network time, Unix seconds (UTC)")->required();
  app.add_option("action", action, "visit, play or claim")->required()->check(CLI::IsMember({"visit", "play", "claim"}));
  app.add_option("--seconds", seconds, "the run's time (play)");
  app.add_option("--rescued", rescued, "the run's rescued hostages (play)");
  CLI11_PARSE(app, argc, argv);

  engine::App::SetIdentity(GameIdentity::Get());
  engine::Paths::SetDataDir(dataDir);
  engine::WallClock::Set(std::make_shared<engine::FixedWallClock>(engine::WallTime{now * 1'000'000LL, 0}));
  TimeOnline::UseClient(std::make_shared<testsupport::WallClockNetworkTime>());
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
  engine::Engine::RegisterScene("TournamentClient", [](engine::Scene& scene) {
    scenes::BuildSceneRoots([](engine::Transform* boards) { scenes::BuildTournamentBoard(boards); });
    scenes::PoolEveryTemplate(scene);
  });
  if (!e.LoadSceneNow("TournamentClient")) return 2;
  e.StepFor(1.0 / 60.0);
  const auto idle = [&] { return tree->PendingCount() == 0; };

  nlohmann::json out;
  Board_UIs::Instance()->OpenBoard("BoardTournament");
  auto* view = e.FindObjectOfType<NormalTournament>(true);
  if (!view) return 2;
  const auto opened = [&] { return view->state() != NormalTournament::State::opening; };
  if (!StepUntil(e, opened, 30)) return 3;
  // A reset runs on after the lay-out, and opens the board again when it is done.
  StepUntil(e, [&] { return idle() && opened(); }, 30);
  out["state"] = StateName(view->state());
  out["canPlay"] = view->canPlay();
  out["resets"] = view->resets();
  out["rows"] = view->rows.size();
  out["claimable"] = view->buttonClaim && view->buttonClaim->interactable();
  if (action == "play") {
    // What the stage sends at the end of the run.
    PlayerRankStruct run;
    run.id = ServiceManager::GetUser().id;
    run.playerName = GameDatas::playerName();
    run.countRescued = rescued;
    run.time = TimeSpan::FromSeconds(seconds);
    std::optional<bool> posted;
    TournamentAPI::UploadMineData(run, TournamentType::normal, [&](bool ok) { posted = ok; });
    if (!StepUntil(e, [&] { return posted.has_value(); }, 30)) return 3;
    out["posted"] = *posted;
  }
  if (action == "claim") {
    // A claim ends with the panel of the place, or with the notice that there is none.
    engine::GameObject* notice = Popup_UIs::Instance()->Find("NoticePopup");
    engine::GameObject* panel = view->boardNoticeReward->gameObject();
    for (const char* key : {"place", "again"}) {
      panel->SetActive(false);
      if (notice) notice->SetActive(false);
      view->ClaimReward();
      if (!StepUntil(e, [&] { return panel->activeSelf() || (notice && notice->activeSelf()); }, 30)) return 3;
      out[key] = panel->activeSelf() ? view->boardNoticeReward->place : -1;
    }
    out["gold"] = GameDatas::Gold();
    out["gem"] = GameDatas::Gem();
  }
  std::printf("%s\n", out.dump().c_str());
  return 0;
}
