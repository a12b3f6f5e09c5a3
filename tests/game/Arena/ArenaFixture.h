#pragma once
// The Arena's tests: a scene with the Arena board, a signed-in player on the in-process tree seeded with
// the operator's nodes, the network clock failing so that the (fixed) wall
// clock decides, and a tree client that can fail or tamper with any one of
// the requests a chain issues.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <engine/services/CloudPath.h>

#include "game/GameSceneFixture.h"
#include "Scenes/ArenaBoard.h"
#include "Scenes/OnlineBoards.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Arena/Arena.h"
#include "Scripts/Arena/ArenaAPI.h"
#include "Scripts/Others/TimeOnline.h"
#include "support/NoNetworkTime.h"

namespace gametest {

// The tree client in front of the test's client: request number `failAt`
// (from 1) fails, and `before` runs as request number `hookAt` is issued (so a
// test can act as another device between two steps of a chain).
class StepFaultTree : public engine::ICloudTree {
 public:
  explicit StepFaultTree(std::shared_ptr<engine::ICloudTree> inner) : inner_(std::move(inner)) {}
  int failAt = 0;
  int hookAt = 0;
  std::function<void()> before;
  int issued = 0;

  engine::Task<engine::CloudSnapshot> Read(const engine::CloudReference& ref) override {
    if (Step()) return engine::Task<engine::CloudSnapshot>::FromError("injected");
    return inner_->Read(ref);
  }
  engine::Task<engine::Unit> SetValue(const engine::CloudReference& ref, const nlohmann::json& value) override {
    if (Step()) return engine::Task<engine::Unit>::FromError("injected");
    return inner_->SetValue(ref, value);
  }
  engine::Task<engine::Unit> Remove(const engine::CloudReference& ref) override {
    if (Step()) return engine::Task<engine::Unit>::FromError("injected");
    return inner_->Remove(ref);
  }
  engine::Task<engine::CloudTransactionResult> RunTransaction(const engine::CloudReference& ref,
                                                              engine::CloudUpdateFunction update) override {
    if (Step()) return engine::Task<engine::CloudTransactionResult>::FromError("injected");
    return inner_->RunTransaction(ref, std::move(update));
  }
  void SetOnline(bool online) override { inner_->SetOnline(online); }
  bool IsOnline() const override { return inner_->IsOnline(); }
  std::size_t PendingCount() const override { return inner_->PendingCount(); }
  void Poll() override { inner_->Poll(); }

 private:
  bool Step() {
    ++issued;
    if (issued == hookAt && before) before();
    return issued == failAt;
  }
  std::shared_ptr<engine::ICloudTree> inner_;
};

class ArenaFixture : public GameSceneFixture {
 public:
  static constexpr const char* kSceneName = "ArenaTestScene";

  void SetUp() override {
    GameSceneFixture::SetUp();
    faults = std::make_shared<StepFaultTree>(cloud);
    RealtimeDatabaseManager::UseDatabase(faults);
    TimeOnline::UseClient(std::make_shared<testsupport::NoNetworkTime>());
    engine::Engine::RegisterScene(kSceneName, [](engine::Scene& scene) {
      scenes::BuildSceneRoots([](engine::Transform* boards) { scenes::BuildArenaBoard(boards); },
                              [](engine::Transform* popups) { scenes::BuildProfilePopup(popups); });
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
    // The operator's nodes: the switch and ranks 1 to 10 of 24 hours.
    Put("ArenaVer3/activate", true);
    for (int rank = 1; rank <= 10; ++rank) Put(Arena::RankInfoPath(rank), {{"duration", 24}});
  }

  void Put(const std::string& path, nlohmann::json value) {
    ASSERT_TRUE(tree->Data().Set(engine::CloudPath::Parse(path).value(), std::move(value))) << path;
  }
  std::optional<nlohmann::json> Get(const std::string& path) const {
    return tree->Data().Get(engine::CloudPath::Parse(path).value());
  }
  // The UTC instant of the fixed wall clock, moved by `hours`.
  DateTime UtcIn(double hours) const { return DateTime::UtcNow().AddHours(hours); }
  // An entry of `seconds` survived and `kills`.
  static ArenaAPI::Entry Run(const std::string& id, double seconds, int kills) {
    ArenaAPI::Entry e;
    e.id = id;
    e.playerName = id;
    e.time = TimeSpan::FromSeconds(seconds);
    e.countKilled = kills;
    return e;
  }
  // A room of `rank` with info created `createdHoursAgo` hours ago and the given entries.
  void PutRoom(int rank, int room, double createdHoursAgo, const std::vector<ArenaAPI::Entry>& entries,
               std::optional<double> startedHoursAgo = std::nullopt) {
    nlohmann::json info = {{"map", 7}, {"timeCreatedJson", Arena::RankData::Room::Info::DateText(UtcIn(-createdHoursAgo))}};
    if (startedHoursAgo) info["timeStartedJson"] = Arena::RankData::Room::Info::DateText(UtcIn(-*startedHoursAgo));
    Put(Arena::RoomPath(rank, room) + "/info", info);
    for (const auto& e : entries) PutEntry(rank, room, e);
  }
  void PutEntry(int rank, int room, const ArenaAPI::Entry& e) {
    Put(Arena::RoomPath(rank, room) + "/playerDatas/" + e.id, nlohmann::json::parse(JsonParse::ToJson(e.ToJson())));
  }
  void PutRecord(const std::string& id, int rank, int room) { Put(Arena::PlayerPath(id), {{"id", id}, {"rank", rank}, {"room", room}}); }
  std::optional<Arena::PlayerData> Record(const std::string& id) const {
    auto v = Get(Arena::PlayerPath(id));
    if (!v) return std::nullopt;
    return Arena::PlayerData::FromJson(*v);
  }

  // Frames until `done` holds (at most a few hundred).
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) Frame();
    return done();
  }
  // Runs a chain that answers a bool; nothing when it never answered.
  std::optional<bool> Await(const std::function<void(ArenaAPI::BoolCallback)>& chain) {
    auto answer = std::make_shared<std::optional<bool>>();
    chain([answer](bool v) { *answer = v; });
    Until([&] { return answer->has_value(); });
    // Let what the chain started after answering (the start check) end too.
    Frames(30);
    return *answer;
  }

  std::shared_ptr<StepFaultTree> faults;
  std::string me;
};

}  // namespace gametest
