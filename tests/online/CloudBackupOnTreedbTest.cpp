// The cloud backup of a signed-in player against the treedb service, on both
// stores: backed up, the save wiped, recovered whole; the backup replaces the
// player's node in one write.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "GameSceneFixture.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/Backup/BackupStruct.h"
#include "Scripts/Others/Backup/GameCloud.h"
#include "TreedbTestSupport.h"

namespace treedb::testing {
namespace {

class BackupOnEachStore : public gametest::GameSceneFixture, public ::testing::WithParamInterface<StoreKind> {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    store_ = std::make_unique<StoreUnderTest>(GetParam());
    if (!store_->Usable()) return;
    service_ = std::make_unique<ServiceUnderTest>(store_->Open());
    // The player signs in with the games service, whose token the service checks.
    engine::LocalGamesServiceSettings g;
    g.identityFile = dataDir_ + "/identity-http.json";
    g.tokenSecret = kSecret;
    games = std::make_shared<engine::LocalGamesService>(g);
    ServiceManager::UseGamesService(games);
    engine::HttpCloudTreeSettings settings;
    settings.baseUrl = service_->Url();
    settings.credentials = [] {
      const engine::IGamesService& user = ServiceManager::GamesService();
      return engine::CloudCredentials{user.UserId(), user.AccessToken()};
    };
    RealtimeDatabaseManager::UseDatabase(std::make_shared<engine::HttpCloudTree>(std::move(settings)));
    engine::Engine::RegisterScene("BackupHttpScene", [](engine::Scene&) { scenes::BuildSceneRoots(); });
    ASSERT_TRUE(eng().LoadSceneNow("BackupHttpScene"));
    RealtimeDatabaseManager::Init();
    ServiceManager::CreateInstance();
    Frame();
  }
  // Frames with real time for the service, until `done` holds a value.
  template <typename T>
  void Await(const std::optional<T>& done) {
    for (int i = 0; i < 3000 && !done; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  json Node() {
    httplib::Client http("127.0.0.1", service_->Port());
    auto res = http.Get(("/Backup/" + games->UserId() + ".json").c_str());
    return res ? json::parse(res->body, nullptr, false) : json();
  }
  std::unique_ptr<StoreUnderTest> store_;
  std::unique_ptr<ServiceUnderTest> service_;
};

TEST_P(BackupOnEachStore, BackupWipeRecoverGivesTheSameSave) {
  TREEDB_SKIP_UNLESS_USABLE(*store_);
  GameDatas::StageCurrent(12);
  GameDatas::Gold(4200);
  GameDatas::UnlockHero(HeroID::zane);
  GameDatas::SetEquipments(EquipmentID::armor, {"a1"});
  GameDatas::SetRankEquipment(EquipmentID::armor, "a1", 4);
  GameDatas::timeFirstOpen(DateTime::Now());
  BackupStruct before;
  before.LoadData();

  std::optional<bool> backedUp;
  GameCloud::Backup([&](bool ok) { backedUp = ok; });  // signs in first
  Await(backedUp);
  ASSERT_EQ(backedUp, true);
  ASSERT_FALSE(games->UserId().empty());
  // A stray child of the node goes with the next backup: the node is replaced whole.
  {
    auto stray = GameClient(service_->Url(), games->UserId());
    auto write = stray->SetValue(stray->Reference("Backup/" + games->UserId() + "/stray"), 1);
    ASSERT_TRUE(AwaitTask(*stray, write));
    ASSERT_TRUE(write.IsCompleted()) << write.Error();
  }
  backedUp.reset();
  GameCloud::Backup([&](bool ok) { backedUp = ok; });
  Await(backedUp);
  ASSERT_EQ(backedUp, true);
  const json node = Node();
  EXPECT_FALSE(node.contains("stray"));
  EXPECT_EQ(node["LastBackup"], DateTime::Now().ToIsoText());
  EXPECT_EQ(node["keysInt"]["StageCurrent"], 12);

  // The data folder's save wiped: a fresh store.
  auto fresh = std::make_shared<engine::SqlitePrefStore>(dataDir_ + "/prefs-wiped.sqlite");
  SavePrefs::UseStore(fresh);
  ASSERT_EQ(GameDatas::Gold(), 0);
  std::optional<bool> recovered;
  GameCloud::Recover([&](bool ok) { recovered = ok; });
  Await(recovered);
  ASSERT_EQ(recovered, true);
  BackupStruct after;
  after.LoadData();
  EXPECT_EQ(after.keysInt, before.keysInt);
  EXPECT_EQ(after.keysString, before.keysString);
  EXPECT_EQ(GameDatas::GetRankEquipment(EquipmentID::armor, "a1"), 4);

  std::optional<DateTime> date;
  GameCloud::GetLastBackup([&](DateTime d) { date = d; });
  Await(date);
  ASSERT_TRUE(date);
  EXPECT_EQ(*date, DateTime::Now());
}

INSTANTIATE_TEST_SUITE_P(Stores, BackupOnEachStore, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

}  // namespace
}  // namespace treedb::testing
