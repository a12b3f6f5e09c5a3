#pragma once
// The Tournament's tests: a scene with the Tournament board, a signed-in
// player on the in-process tree seeded with the operator's switch, the
// network clock answering the (fixed, movable) wall clock, and the tree client
// in front that fails or acts as another device at any one request.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <engine/services/CloudPath.h>

#include "game/Arena/ArenaFixture.h"
#include "Scenes/SceneUi.h"
#include "Scenes/TournamentBoard.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/Others/TimeOnline.h"
#include "Scripts/Tournament/TournamentAPI.h"
#include "support/WallClockNetworkTime.h"

namespace gametest {

class TournamentFixture : public GameSceneFixture {
 public:
  static constexpr const char* kSceneName = "TournamentTestScene";
  static constexpr const char* kRoot = "Tournament/normal";

  void SetUp() override {
    GameSceneFixture::SetUp();
    faults = std::make_shared<StepFaultTree>(cloud);
    RealtimeDatabaseManager::UseDatabase(faults);
    clock = std::make_shared<testsupport::WallClockNetworkTime>();
    TimeOnline::UseClient(clock);
    engine::Engine::RegisterScene(kSceneName, [](engine::Scene& scene) {
      scenes::BuildSceneRoots([](engine::Transform* boards) {
        scenes::BuildTournamentBoard(boards);
      });
      scenes::PoolEveryTemplate(scene);
    });
    ASSERT_TRUE(eng().LoadSceneNow(kSceneName));
    RealtimeDatabaseManager::Init();
    ServiceManager::CreateInstance();
    games->Authenticate();
    Frames(3);
    ASSERT_TRUE(ServiceManager::IsSignInService());
    me = ServiceManager::GetUser().id;
    ASSERT_FALSE(me.empty());
    Put("Tournament/activate", true);
  }

  void Put(const std::string& path, nlohmann::json value) {
    ASSERT_TRUE(tree->Data().Set(engine::CloudPath::Parse(path).value(), std::move(value))) << path;
  }
  void Drop(const std::string& path) { tree->Data().Set(engine::CloudPath::Parse(path).value(), nullptr); }
  std::optional<nlohmann::json> Get(const std::string& path) const {
    return tree->Data().Get(engine::CloudPath::Parse(path).value());
  }
  // Whether the scene's busy overlay shows.
  static bool Busy() {
    GameLayout* layout = GameLayout::Instance();
    return layout && layout->process && layout->process->activeSelf();
  }
  // Moves the wall clock, and with it the network time.
  void Advance(double seconds) { wallClock_->AdvanceSeconds(seconds); }
  DateTime Now() const { return DateTime::UtcNow(); }

  static PlayerRankStruct Entry(const std::string& id, int rescued, double seconds) {
    PlayerRankStruct e;
    e.id = id;
    e.playerName = "Player " + id;
    e.countRescued = rescued;
    e.time = TimeSpan::FromSeconds(seconds);
    e.heroUsed = HeroID::autobot;
    return e;
  }
  void PutEntry(const PlayerRankStruct& e) {
    Put(std::string(kRoot) + "/playerDatas/" + e.id, nlohmann::json::parse(JsonParse::ToJson(e.ToJson())));
  }
  std::optional<PlayerRankStruct> Stored(const std::string& id) const {
    auto v = Get(std::string(kRoot) + "/playerDatas/" + id);
    return v ? PlayerRankStruct::FromJson(*v) : std::nullopt;
  }
  // A set-up that started `startedHoursAgo` and ends `endsInHours` from now.
  void PutSetup(double startedHoursAgo, double endsInHours, int stage = 7) {
    TournamentSetup s;
    s.start = Now().AddHours(-startedHoursAgo);
    s.end = Now().AddHours(endsInHours);
    s.stage = stage;
    Put(std::string(kRoot) + "/setup", nlohmann::json::parse(JsonParse::ToJson(s.ToJson())));
  }
  std::optional<TournamentSetup> Setup() const {
    auto v = Get(std::string(kRoot) + "/setup");
    return v ? TournamentSetup::FromJson(*v) : std::nullopt;
  }

  // Frames until `done` holds (at most a few hundred).
  bool Until(const std::function<bool()>& done, int frames = 400) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }
  template <typename T>
  std::optional<T> Await(const std::function<void(std::function<void(T)>)>& request) {
    auto answer = std::make_shared<std::optional<T>>();
    request([answer](T v) { *answer = std::move(v); });
    Until([&] { return answer->has_value(); });
    return *answer;
  }

  std::shared_ptr<StepFaultTree> faults;
  std::shared_ptr<testsupport::WallClockNetworkTime> clock;
  std::string me;
};

}  // namespace gametest
