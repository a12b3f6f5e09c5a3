// The Tournament's requests against the treedb service with its write rules,
// on both stores, with failures injected at single requests: the upload keeps
// the best run when the read of it fails, the reset stops when the old entries
// could not be removed and runs once the lock is ten minutes old, two players
// racing for the lock get it once, and a place is claimed once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Arena/ArenaFixture.h"
#include "GameSceneFixture.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Others/TimeOnline.h"
#include "Scripts/Tournament/TournamentAPI.h"
#include "TreedbTestSupport.h"
#include "support/WallClockNetworkTime.h"

namespace treedb::testing {
namespace {

constexpr const char* kRoot = "Tournament/normal";

// Runs each test once per store with two clients on one service: the game's, signed in as the
// player and wrapped in `faults`, and `operator_`, which seeds and reads back. Only the game's
// requests pass through `faults`, so Write and Read can stand between two steps of a test without
// shifting the request numbers that failAt and hookAt name.
class TournamentOnEachStore : public gametest::GameSceneFixture, public ::testing::WithParamInterface<StoreKind> {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    store_ = std::make_unique<StoreUnderTest>(GetParam());
    // Without a usable store the set-up ends here and `faults` and `operator_` stay null, so a
    // test has to start with TREEDB_SKIP_UNLESS_USABLE before it touches them.
    if (!store_->Usable()) return;
    service_ = std::make_unique<ServiceUnderTest>(store_->Open());
    engine::LocalGamesServiceSettings g;
    g.identityFile = dataDir_ + "/identity-http.json";
    g.tokenSecret = kSecret;
    games = std::make_shared<engine::LocalGamesService>(g);
    ServiceManager::UseGamesService(games);
    engine::HttpCloudTreeSettings settings;
    settings.baseUrl = service_->Url();
    // A function rather than fixed credentials, because the client is built before Authenticate
    // signs the player in further down.
    settings.credentials = [] {
      const engine::IGamesService& user = ServiceManager::GamesService();
      return engine::CloudCredentials{user.UserId(), user.AccessToken()};
    };
    faults = std::make_shared<gametest::StepFaultTree>(std::make_shared<engine::HttpCloudTree>(std::move(settings)));
    RealtimeDatabaseManager::UseDatabase(faults);
    // Online time follows the device's clock here, so a test ages a lock by advancing wallClock_
    // instead of waiting.
    TimeOnline::UseClient(std::make_shared<testsupport::WallClockNetworkTime>());
    engine::Engine::RegisterScene("TournamentHttpScene", [](engine::Scene&) { scenes::BuildSceneRoots(); });
    ASSERT_TRUE(eng().LoadSceneNow("TournamentHttpScene"));
    RealtimeDatabaseManager::Init();
    ServiceManager::CreateInstance();
    games->Authenticate();
    Frames(3);
    ASSERT_TRUE(ServiceManager::IsSignInService());
    me = ServiceManager::GetUser().id;
    operator_ = GameClient(service_->Url(), "$operator");
    Write("Tournament/activate", true);
  }
  // Frames with real time for the service, until the request answers.
  template <typename T>
  std::optional<T> Await(const std::function<void(std::function<void(T)>)>& request) {
    // Shared with the callback, because a request that answers after Await has given up would
    // otherwise write to a dead local.
    auto answer = std::make_shared<std::optional<T>>();
    request([answer](T v) { *answer = std::move(v); });
    // At most 3000 frames with a millisecond's sleep each, so about three seconds or more. If no
    // answer comes, the result is empty, which the tests tell apart from an answered false.
    for (int i = 0; i < 3000 && !*answer; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *answer;
  }
  void Write(const std::string& path, nlohmann::json value) {
    auto task = operator_->SetValue(operator_->Reference(path), std::move(value));
    ASSERT_TRUE(AwaitTask(*operator_, task));
    ASSERT_TRUE(task.IsCompleted()) << path << ": " << task.Error();
  }
  // Empty when the path holds nothing, and also when the read brought no result. The check is
  // EXPECT_TRUE because a gtest ASSERT can't be used in a function that returns a value.
  std::optional<nlohmann::json> Read(const std::string& path) {
    auto task = operator_->Read(operator_->Reference(path));
    EXPECT_TRUE(AwaitTask(*operator_, task));
    if (!task.Result() || !task.Result()->Exists()) return std::nullopt;
    return task.Result()->value;
  }
  static PlayerRankStruct Entry(const std::string& id, int rescued, double seconds) {
    PlayerRankStruct e;
    e.id = id;
    e.playerName = id;
    e.countRescued = rescued;
    e.time = TimeSpan::FromSeconds(seconds);
    return e;
  }
  void PutEntry(const PlayerRankStruct& e) {
    Write(std::string(kRoot) + "/playerDatas/" + e.id, nlohmann::json::parse(JsonParse::ToJson(e.ToJson())));
  }
  // An ended set-up: it ended `minutesAgo` minutes ago.
  TournamentSetup PutEnded(double minutesAgo) {
    TournamentSetup s;
    s.end = DateTime::UtcNow().AddMinutes(-minutesAgo);
    s.start = s.end.AddDays(-5);
    s.stage = 4;
    Write(std::string(kRoot) + "/setup", nlohmann::json::parse(JsonParse::ToJson(s.ToJson())));
    // Read back from the service so that `end` has gone through its stored text; the lock token
    // and the comparisons are then made from the value a client would see.
    return *TournamentSetup::FromJson(*Read(std::string(kRoot) + "/setup"));
  }
  std::optional<bool> Reset(const TournamentSetup& ended, const std::vector<PlayerRankStruct>& ranked) {
    return Await<bool>([&](std::function<void(bool)> cb) {
      TournamentAPI::ResetTournament(TournamentType::normal, DateTime::UtcNow(), ended.end, ranked, cb);
    });
  }

  std::unique_ptr<StoreUnderTest> store_;
  std::unique_ptr<ServiceUnderTest> service_;
  std::unique_ptr<engine::HttpCloudTree> operator_;
  std::shared_ptr<gametest::StepFaultTree> faults;
  std::string me;
};

TEST_P(TournamentOnEachStore, TheUploadKeepsTheBestRunWhenItsReadFails) {
  TREEDB_SKIP_UNLESS_USABLE(*store_);
  auto upload = [&](const PlayerRankStruct& run) {
    return Await<bool>([&](std::function<void(bool)> cb) { TournamentAPI::UploadMineData(run, TournamentType::normal, cb); });
  };
  EXPECT_EQ(upload(Entry(me, 8, 300)), std::optional<bool>(true)) << "the service lets the player write its entry";
  // failAt is a request's running number: after 4 requests, 4 + 1 = 5 fails, which is the upload's
  // read of the stored entry. If that failure passed for "no entry yet", the run with 2 rescued
  // would replace the one with 8.
  faults->failAt = faults->issued + 1;
  EXPECT_EQ(upload(Entry(me, 2, 30)), std::optional<bool>(false));
  EXPECT_EQ((*Read(std::string(kRoot) + "/playerDatas/" + me))["countRescued"], 8) << "the best run stays";
  // With 8 rescued on both sides the longer time wins: 299 s loses to the stored 300 s, 301 s
  // replaces it and reads back as 5 min 1 s. True means that the upload ended well, not that it
  // wrote.
  EXPECT_EQ(upload(Entry(me, 8, 299)), std::optional<bool>(true)) << "kept: not strictly better";
  EXPECT_EQ(upload(Entry(me, 8, 301)), std::optional<bool>(true));
  EXPECT_EQ((*Read(std::string(kRoot) + "/playerDatas/" + me))["time"], "00:05:01");
  device->SetInternetReachable(false);
  std::optional<bool> offline;
  // No Await here: the answer must come inside the call, before any frame runs.
  TournamentAPI::UploadMineData(Entry(me, 9, 1), TournamentType::normal, [&](bool ok) { offline = ok; });
  EXPECT_EQ(offline, std::optional<bool>(false)) << "offline: at once";
}

TEST_P(TournamentOnEachStore, AResetWhoseRemovalFailsStopsAndALaterClientResets) {
  TREEDB_SKIP_UNLESS_USABLE(*store_);
  const TournamentSetup ended = PutEnded(45);
  const std::vector<PlayerRankStruct> ranked = {Entry("a1", 5, 10), Entry("b2", 4, 10), Entry("c3", 3, 10)};
  for (const auto& e : ranked) PutEntry(e);
  faults->failAt = faults->issued + 3;  // lock, places, then the removal of the entries
  EXPECT_EQ(Reset(ended, ranked), std::optional<bool>(false));
  EXPECT_TRUE(Read(std::string(kRoot) + "/playerDatas")) << "the entries stay";
  EXPECT_EQ(Read(std::string(kRoot) + "/setup/end"), nlohmann::json(ended.end.ToIsoText())) << "no new set-up";
  // No request has number 0, so the injected failure is off and the next refusal has to come from
  // the lock which the failed reset left behind.
  faults->failAt = 0;
  EXPECT_EQ(Reset(ended, ranked), std::optional<bool>(false)) << "the lock holds";
  // 601 s, one second past the lock's 600.
  wallClock_->AdvanceSeconds(10 * 60 + 1);
  EXPECT_EQ(Reset(ended, ranked), std::optional<bool>(true)) << "the lock ran out";
  EXPECT_FALSE(Read(std::string(kRoot) + "/playerDatas"));
  EXPECT_EQ(Read(std::string(kRoot) + "/playerTops"), (nlohmann::json{{"a1", 1}, {"b2", 2}, {"c3", 3}}));
  const auto next = TournamentSetup::FromJson(*Read(std::string(kRoot) + "/setup"));
  ASSERT_TRUE(next);
  EXPECT_GT(next->end, ended.end);
  // Under a lock of another tournament the service refuses the reset's writes.
  auto places = Await<bool>([](std::function<void(bool)> cb) {
    TournamentAPI::UploadPlayerTops({{"x", 1}}, TournamentType::normal, cb);
  });
  EXPECT_EQ(places, std::optional<bool>(false));
}

TEST_P(TournamentOnEachStore, TwoPlayersRacingForTheLockGetItOnce) {
  TREEDB_SKIP_UNLESS_USABLE(*store_);
  const TournamentSetup ended = PutEnded(31);
  const std::int64_t token = TournamentAPI::UtcTicks(ended.end);
  auto other = GameClient(service_->Url(), "rival");
  std::optional<bool> theirs;
  // Makes the race repeatable without threads: the hook sits at LockReset's first request and
  // awaits the rival's whole transaction before it lets that request go on.
  faults->hookAt = faults->issued + 1;
  faults->before = [&] {
    auto task = other->RunTransaction(other->Reference(std::string(kRoot) + "/resetToken"),
                                      [&](const std::optional<nlohmann::json>& v) {
                                        // The rival decides with the game's own LockValue: a value
                                        // means the lock may be taken, none makes the transaction
                                        // abort.
                                        auto next = TournamentAPI::LockValue(v, token, TournamentAPI::UtcTicks(TimeOnline::UTCValue()));
                                        return next ? engine::CloudTransactionStep::Commit(*next)
                                                    : engine::CloudTransactionStep::Abort();
                                      });
    AwaitTask(*other, task);
    // Stays empty if the hook never ran, so the check below also proves that the race took place.
    theirs = task.Result() && task.Result()->committed;
  };
  auto mine = Await<bool>([&](std::function<void(bool)> cb) { TournamentAPI::LockReset(TournamentType::normal, ended.end, cb); });
  EXPECT_EQ(theirs, std::optional<bool>(true));
  EXPECT_EQ(mine, std::optional<bool>(false)) << "the rival's lock is younger than ten minutes";
}

TEST_P(TournamentOnEachStore, APlaceIsClaimedOnce) {
  TREEDB_SKIP_UNLESS_USABLE(*store_);
  Write(std::string(kRoot) + "/playerTops", {{me, 3}, {"other", 1}});
  auto claim = [&](const std::string& id) {
    return Await<std::int32_t>([&](std::function<void(std::int32_t)> cb) { TournamentAPI::ResignTop(TournamentType::normal, id, cb); });
  };
  EXPECT_EQ(claim("other"), std::optional<std::int32_t>(-1)) << "another player's place cannot be removed";
  EXPECT_TRUE(Read(std::string(kRoot) + "/playerTops/other"));
  // The claim returns the place and removes it, so the second one finds nothing and gets -1.
  EXPECT_EQ(claim(me), std::optional<std::int32_t>(3));
  EXPECT_EQ(claim(me), std::optional<std::int32_t>(-1));
}

INSTANTIATE_TEST_SUITE_P(Stores, TournamentOnEachStore, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

}  // namespace
}  // namespace treedb::testing
