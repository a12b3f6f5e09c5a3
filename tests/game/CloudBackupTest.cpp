// The cloud backup: the record gathered from the save, backup and recover
// through the cloud tree, and the backup panel with its confirms.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <engine/services/SqlitePrefStore.h>

#include "OnlineBoardsFixture.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/Backup/BackupStruct.h"
#include "Scripts/Others/Backup/BackupTable.h"
#include "Scripts/Others/Backup/GameCloud.h"
#include "Scripts/SavePrefs/SavePrefs.h"

namespace {

using IntEntries = std::vector<std::pair<std::string, std::int32_t>>;

std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

// A registry with a hero, a drone and a vehicle of each kind the record skips.
std::unique_ptr<ResourcesData> SmallRegistry() {
  auto r = std::make_unique<ResourcesData>();
  for (int i = 0; i < 2; ++i) r->mapDatabases.push_back(std::make_unique<MapDatabase>());
  r->heroDatabases.push_back(HeroDatabase::Create(HeroID::raphen));
  auto soon = HeroDatabase::Create(HeroID::megan);
  soon->commingSoon = true;
  r->heroDatabases.push_back(std::move(soon));
  r->droneDatabases.push_back(DroneDatabase::Create(DroneID::craze));
  r->droneDatabases.push_back(DroneDatabase::Create(DroneID::comingSoon));
  r->vehicleDatabases.push_back(VehicleDatabase::Create(VehicleID::machineGun));
  auto later = VehicleDatabase::Create(VehicleID::freezeGun);
  later->comingSoon = true;
  r->vehicleDatabases.push_back(std::move(later));
  r->itemDatabases.push_back(ItemDatabase::Create(ItemID::meteor));
  // A daily counting quest (with its baseline) and a battle quest of another kind.
  for (auto [kind, type, name] : {std::tuple{"QuestKillEnemiesData", QuestType::daily, "QuestKill"},
                                  std::tuple{"Quest3StarStageData", QuestType::battle, "QuestData2"}}) {
    auto quest = QuestData::Create(kind);
    quest->questType = type;
    quest->name = name;
    r->questDatas.push_back(std::move(quest));
  }
  return r;
}

// The test's store with one key it refuses to save.
class RefusingStore : public engine::IPrefStore {
 public:
  RefusingStore(engine::IPrefStore& inner, std::string refused) : inner_(inner), refused_(std::move(refused)) {}
  bool SetInt(std::string_view k, std::int64_t v) override { return Changed(), inner_.SetInt(k, v); }
  bool SetFloat(std::string_view k, double v) override { return Changed(), inner_.SetFloat(k, v); }
  bool SetString(std::string_view k, std::string_view v) override {
    Changed();
    return k != refused_ && inner_.SetString(k, v);
  }
  std::optional<std::int64_t> FindInt(std::string_view k) const override { return inner_.FindInt(k); }
  std::optional<double> FindFloat(std::string_view k) const override { return inner_.FindFloat(k); }
  std::optional<std::string> FindString(std::string_view k) const override { return inner_.FindString(k); }
  bool Has(std::string_view k) const override { return inner_.Has(k); }
  bool Has(std::string_view k, engine::PrefType t) const override { return inner_.Has(k, t); }
  bool Delete(std::string_view k) override { return Changed(), inner_.Delete(k); }
  bool Delete(std::string_view k, engine::PrefType t) override { return Changed(), inner_.Delete(k, t); }
  bool DeleteAll() override { return Changed(), inner_.DeleteAll(); }
  bool Batch(const std::function<bool()>& writes) override { return Changed(), inner_.Batch(writes); }

 private:
  engine::IPrefStore& inner_;
  std::string refused_;
};

class CloudBackupTest : public gametest::OnlineBoardsFixture {
 public:
  void SetUp() override {
    OnlineBoardsFixture::SetUp();
    engine::Engine::RegisterScene("BackupTestScene", [](engine::Scene&) { scenes::BuildSceneRoots(); });
    ASSERT_TRUE(eng().LoadSceneNow("BackupTestScene"));
    RealtimeDatabaseManager::Init();
    ServiceManager::CreateInstance();
    Frame();
  }
  std::string Node() { return "Backup/" + games->UserId(); }
  // A save with something in every family of keys.
  static void Play() {
    GameDatas::StageCurrent(7);
    GameDatas::Gold(1234);
    GameDatas::Gem(56);
    GameDatas::Graphic(2);
    GameDatas::SetStarStage(3, 2);
    GameDatas::ClaimZone(2);
    GameDatas::UnlockHero(HeroID::megan);
    GameDatas::SetLevelHero(HeroID::megan, 12);
    GameDatas::SetLevelSkillHero(HeroID::megan, 2, 3);
    GameDatas::SetHeroesTeam(HeroID::raphen, {{HeroID::megan, 1}});
    GameDatas::UnlockDrone(DroneID::craze);
    GameDatas::SetLevelDrone(DroneID::craze, 4);
    GameDatas::SetEquipments(EquipmentID::gun, {"g1", "g2"});
    GameDatas::SetRankEquipment(EquipmentID::gun, "g1", 3);
    GameDatas::SetUsedEquipment(EquipmentID::gun, "g1", 0);
    GameDatas::SetLevelVehicle(VehicleID::machineGun, 5);
    GameDatas::SetQuantityItem(ItemID::meteor, 9);
    GameDatas::ActivateBoard(BoardID::rate, false);
    GameDatas::SetTimePopBoard(BoardID::saleDrone, DateTime::Now());
    GameDatas::timeFirstOpen(DateTime::Now().AddDays(-3));
    GameDatas::SetCountBuyGemShopItem(GemShopID::pack2, 2);
    QuestValue::countKillEnemies(321);
    // Device settings, which no backup carries.
    GameDatas::playerName("Kim");
    GameDatas::isPrivacyPolicy(true);
    SavePrefs::SetFloat("VolumeMusic", 0.25f);
  }
  static BackupStruct Gathered() {
    BackupStruct record;
    record.LoadData();
    return record;
  }
  // A fresh, empty save in a new file: the data folder wiped.
  void WipeSave() {
    wiped_ = std::make_shared<engine::SqlitePrefStore>(dataDir_ + "/prefs-" + std::to_string(++wipes_) + ".sqlite");
    SavePrefs::UseStore(wiped_);
  }

  std::shared_ptr<engine::SqlitePrefStore> wiped_;
  int wipes_ = 0;
};

// ---------------------------------------------------------------- the record

TEST_F(CloudBackupTest, TheRecordGathersEveryKeyInOrderWithItsDefault) {
  ResourcesData::Use(SmallRegistry());
  GameDatas::SetEquipments(EquipmentID::rocket, {"r7"});
  SavePrefs::Store().SetString("TimeShopVideo", "\"2024-01-02T03:04:05Z\"");
  const BackupStruct record = Gathered();
  IntEntries expected = {
      {"StageCurrent", 1}, {"Gold", 0}, {"Gem", 0}, {"Graphic", 3}, {"PlayerLevel", 1}, {"PlayerExp", 0},
      {"UiGamePlayAnchorLeft", 0}, {"DayClaimDailyGift1", 1}, {"RemoveAdsForever", 0}, {"HeroSelected", 1},
      {"DroneSelected", 0}, {"IsVibration", 1}, {"IsScreenVibration", 1}, {"IsVoice", 1}, {"CountReborn", 0},
      {"CountryCode", 0}, {"AdsRewardGoldStore", 0}, {"AdsRewardGemStore", 0}, {"IndexAdsReward", 1},
      {"LevelRewardOvertime", 1}, {"CountWatchVideoShop", 0},
      {"ClearTutorialmenu_stage_2", 0}, {"ClearTutorialselect_equipment", 0}};
  for (int zone = 1; zone <= 20; ++zone) expected.emplace_back("ClaimedZone" + std::to_string(zone), 0);
  expected.insert(expected.end(), {{"StarStage1", 0}, {"StarStage2", 0}});
  for (const char* board : {"rate", "saleHeroMegan", "saleDrone", "saleHeroCelen", "saleHeroAutobot", "saleHeroThrone",
                            "saleItem"}) {
    expected.emplace_back(std::string("ActivateBoard") + board, 1);
    expected.emplace_back(std::string("CountPopBoard") + board, 0);
  }
  expected.insert(expected.end(),
                  {{"LevelHeroraphen", 1}, {"RankHeroraphen", 1}, {"UnlockedHeroraphen", 0},
                   {"LevelSkill1Heroraphen", 0}, {"LevelSkill2Heroraphen", 0}, {"LevelSkill3Heroraphen", 0},
                   {"UnlockedDronecraze", 0}, {"LevelDronecraze", 1},
                   // an owned piece that was never equipped: slot -1
                   {"LevelEquipmentrocketr7", 1}, {"RankEquipmentrocketr7", 1}, {"UsedEquipmentrocketr7", -1},
                   {"LevelVehiclemachineGun", 1}, {"QuantityItemmeteor", 1}, {"LevelItemmeteor", 1},
                   {"ClaimedQuestdailyQuestKill", 0}, {"ClaimedByAdsQuestdailyQuestKill", 0},
                   {"BaselineQuestdailyQuestKill", -1}, {"ClaimedQuestbattleQuestData2", 0},
                   {"ClaimedByAdsQuestbattleQuestData2", 0},
                   {"CountStageWinQuest", 0}, {"CountUseItemQuest", 0}, {"CountEarnCrystalQuest", 0},
                   {"CountEarnNewStarQuest", 0}, {"CountKillEnemiesQuest", 0}, {"CountLoginQuest", 1},
                   {"CountUseCrystalQuest", 0}, {"CountWinContinuousStageQuest", 0}, {"CountCompleteAllQuest", 0}});
  for (const char* pack : {"pack1", "pack2", "pack3", "pack4", "pack5", "pack6"}) {
    expected.emplace_back(std::string("GetOwnGemShopItem") + pack, 0);
    expected.emplace_back(std::string("GetCountBuyGemShopItem") + pack, 0);
  }
  EXPECT_EQ(record.keysInt, expected);
  EXPECT_TRUE(record.keysFloat.empty());

  std::vector<std::string> strings;
  for (const char* board : {"rate", "saleHeroMegan", "saleDrone", "saleHeroCelen", "saleHeroAutobot", "saleHeroThrone",
                            "saleItem"})
    strings.push_back(std::string("TimePopBoard") + board);
  strings.insert(strings.end(), {"TimeTargetDailyGift", "TimeChangeDroneSale", "TimeGetAdsChestNormal",
                                 "TimeLifeBoxReserve", "TimeAdsReward", "TimePopRemoveAds", "TimeRewardOvertime",
                                 "TimeShopVideo", "TimeFirstOpen", "HeroesTeamraphen", "ListEquipmentgun",
                                 "ListEquipmentrocket", "ListEquipmentcore", "ListEquipmentarmor",
                                 "ListEquipmentmotor", "ListEquipmentwheel", "DateTimeTargetdailyQuestKill",
                                 "DateTimeTargetbattleQuestData2"});
  ASSERT_EQ(record.keysString.size(), strings.size());
  auto text = [&](const std::string& key) {
    for (const auto& [k, v] : record.keysString)
      if (k == key) return v;
    return std::optional<std::string>("(no such key)");
  };
  EXPECT_EQ(text("TimeShopVideo"), "\"2024-01-02T03:04:05Z\"");
  EXPECT_EQ(text("ListEquipmentrocket"), "[\"r7\"]");
  EXPECT_EQ(text("TimeTargetDailyGift"), std::nullopt) << "a text the device lacks is null";
  EXPECT_EQ(text("ListEquipmentgun"), std::nullopt);
  for (std::size_t i = 0; i < strings.size(); ++i) {
    SCOPED_TRACE(strings[i]);
    EXPECT_EQ(record.keysString[i].first, strings[i]);
    EXPECT_EQ(record.keysString[i].second, SavePrefs::Store().FindString(strings[i])) << "the stored text, or null";
  }
}

TEST_F(CloudBackupTest, TheRecordCarriesDecodedValuesAndItsJsonReadsBack) {
  Play();
  const BackupStruct record = Gathered();
  auto value = [&](const std::string& key) -> std::optional<std::int32_t> {
    for (const auto& [k, v] : record.keysInt)
      if (k == key) return v;
    return std::nullopt;
  };
  EXPECT_EQ(value("StageCurrent"), 7);
  EXPECT_EQ(value("Gold"), 1234);
  EXPECT_EQ(value("UsedEquipmentgung1"), 0);
  EXPECT_EQ(value("UsedEquipmentgung2"), -1);
  EXPECT_EQ(value("GetCountBuyGemShopItempack2"), 2) << "the packs bought are carried, not cleared";
  EXPECT_EQ(value("CountKillEnemiesQuest"), 321);
  EXPECT_EQ(value("StarStage31"), std::nullopt) << "beyond the map records";
  EXPECT_EQ(value("ClaimedZone21"), std::nullopt);

  const auto json = nlohmann::ordered_json::parse(record.ToJson());
  std::vector<std::string> members;
  for (const auto& [k, v] : json.items()) members.push_back(k);
  EXPECT_EQ(members, (std::vector<std::string>{"keysInt", "keysFloat", "keysString"}));
  EXPECT_EQ(json["keysInt"].begin().key(), "StageCurrent");
  const auto back = BackupStruct::FromJson(record.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->keysInt, record.keysInt);
  EXPECT_EQ(back->keysString, record.keysString);

  struct Case {
    const char* what;
    const char* json;
    bool readable;
    bool save;
  };
  const Case cases[] = {
      {"only the date", R"({"LastBackup": "2024-05-01T13:45:30+07:00"})", true, false},
      {"integers without the stage", R"({"keysInt": {"Gold": 5}})", true, false},
      {"the stage alone", R"({"keysInt": {"StageCurrent": 4}, "LastBackup": "x"})", true, true},
      {"not an object", "[1, 2]", false, false},
      {"not JSON", "{\"keysInt\":", false, false},
      {"a map that is no map", R"({"keysInt": [1]})", false, false},
      {"a text among the integers", R"({"keysInt": {"StageCurrent": "4"}})", false, false},
      {"an integer beyond 32 bits", R"({"keysInt": {"StageCurrent": 4294967296}})", false, false},
      {"a number among the texts", R"({"keysInt": {"StageCurrent": 4}, "keysString": {"TimeFirstOpen": 3}})", false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = BackupStruct::FromJson(c.json);
    EXPECT_EQ(read.has_value(), c.readable);
    EXPECT_EQ(read && read->IsSave(), c.save);
  }
}

TEST_F(CloudBackupTest, ForceDataRefusesWhatIsNoSaveAndKeepsTheSaveWhenTheStoreFails) {
  Play();
  const BackupStruct before = Gathered();
  // Only the date: nothing may be deleted.
  EXPECT_FALSE(BackupStruct::FromJson(R"({"LastBackup": "2024-05-01T13:45:30+07:00"})")->ForceData());
  EXPECT_EQ(Gathered().keysInt, before.keysInt);
  EXPECT_EQ(GameDatas::playerName(), "Kim");

  // A store that refuses one write in the middle of the restore takes none of it.
  BackupStruct other = before;
  for (auto& [k, v] : other.keysInt)
    if (k == "Gold") v = 1;
  SavePrefs::UseStore(std::make_shared<RefusingStore>(store(), "HeroesTeamraphen"));
  EXPECT_FALSE(other.ForceData());
  EXPECT_EQ(Gathered().keysInt, before.keysInt);
  EXPECT_EQ(GameDatas::Gold(), 1234);
  EXPECT_EQ(GameDatas::playerName(), "Kim");
}

// ---------------------------------------------------------------- backup and recover

TEST_F(CloudBackupTest, BackupWipeRecoverGivesTheSameSave) {
  Play();
  SignIn();
  const BackupStruct before = Gathered();
  std::optional<bool> backedUp;
  GameCloud::Backup([&](bool ok) { backedUp = ok; });
  Frames(3);
  ASSERT_EQ(backedUp, true);
  const auto node = Cloud(Node());
  ASSERT_TRUE(node);
  EXPECT_EQ((*node)["LastBackup"], DateTime::Now().ToIsoText());
  EXPECT_FALSE(node->contains("keysFloat")) << "the tree keeps no empty map";
  std::optional<DateTime> date;
  GameCloud::GetLastBackup([&](DateTime d) { date = d; });
  Frames(3);
  ASSERT_TRUE(date);
  EXPECT_EQ(*date, DateTime::Now());

  WipeSave();
  EXPECT_EQ(GameDatas::Gold(), 0);
  std::optional<bool> recovered;
  GameCloud::Recover([&](bool ok) { recovered = ok; });
  Frames(3);
  ASSERT_EQ(recovered, true);
  const BackupStruct after = Gathered();
  EXPECT_EQ(after.keysInt, before.keysInt);
  EXPECT_EQ(after.keysString, before.keysString);
  EXPECT_EQ(GameDatas::GetUsedEquipment(EquipmentID::gun, "g2"), -1) << "stays unequipped";
  EXPECT_EQ(GameDatas::GetHeroesTeam(HeroID::raphen).size(), 1u);
  // Device settings read their defaults; a text null on the backing-up device stays absent.
  EXPECT_EQ(GameDatas::playerName(), games->UserName());
  EXPECT_FALSE(GameDatas::isPrivacyPolicy());
  EXPECT_TRUE(GameDatas::timeTargetDailyGift().IsZero());

  // Recover over a save that has other progress replaces it whole.
  GameDatas::Gold(5);
  GameDatas::playerName("Lee");
  recovered.reset();
  GameCloud::Recover([&](bool ok) { recovered = ok; });
  Frames(3);
  EXPECT_EQ(recovered, true);
  EXPECT_EQ(GameDatas::Gold(), 1234);
  EXPECT_EQ(GameDatas::playerName(), games->UserName());
}

TEST_F(CloudBackupTest, AFailureAtAnyStepKeepsTheCloudCopyAndTheSave) {
  Play();
  SignIn();
  std::optional<bool> result;
  GameCloud::Backup([&](bool ok) { result = ok; });
  Frames(3);
  ASSERT_EQ(result, true);

  struct Case {
    const char* what;
    std::function<void()> fault;
    bool backup;  // else recover
  };
  const std::vector<Case> cases = {
      {"the backup's write fails", [&] { cloud->FailNext(); }, true},
      {"the backup's write is cancelled", [&] { cloud->CancelNext(); }, true},
      {"the backup finds the device offline", [&] { device->SetInternetReachable(false); }, true},
      {"the recover's read fails", [&] { cloud->FailNext(); }, false},
      {"the recover finds the device offline", [&] { device->SetInternetReachable(false); }, false},
      {"the recover's record cannot be stored",
       [&] { SavePrefs::UseStore(std::make_shared<RefusingStore>(store(), "TimeFirstOpen")); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDatas::Gold(777);  // progress since the first backup
    const BackupStruct save = Gathered();
    const nlohmann::json copy = *Cloud(Node());
    c.fault();
    result.reset();
    wallClock_->AdvanceSeconds(60);
    if (c.backup)
      GameCloud::Backup([&](bool ok) { result = ok; });
    else
      GameCloud::Recover([&](bool ok) { result = ok; });
    Frames(3);
    if (Confirm()) Confirm()->OnCancel();  // offline: the sign-in prompt, declined
    Frames(2);
    EXPECT_EQ(result, false);
    EXPECT_EQ(*Cloud(Node()), copy) << "the cloud copy and its date are the earlier ones";
    EXPECT_EQ(Gathered().keysInt, save.keysInt);
    EXPECT_EQ(GameDatas::playerName(), "Kim");
    device->SetInternetReachable(true);
    SavePrefs::UseStore(store_);
  }
}

TEST_F(CloudBackupTest, ANodeWithOnlyTheDateOrNoneIsRefusedAndNothingIsDeleted) {
  Play();
  SignIn();
  const BackupStruct save = Gathered();
  struct Case {
    const char* what;
    std::optional<nlohmann::json> node;
  };
  const std::vector<Case> cases = {
      {"never backed up", std::nullopt},
      {"only the date", nlohmann::json{{"LastBackup", "2024-05-01T13:45:30+07:00"}}},
      {"integers without the stage", nlohmann::json{{"keysInt", {{"Gold", 3}}}}},
      {"unreadable", nlohmann::json{{"keysInt", "everything"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree->Data().Set(engine::CloudPath::Parse(Node()).value(), c.node ? *c.node : nullptr);
    std::optional<bool> result;
    GameCloud::Recover([&](bool ok) { result = ok; });
    Frames(3);
    EXPECT_EQ(result, false);
    EXPECT_EQ(Gathered().keysInt, save.keysInt);
    EXPECT_EQ(GameDatas::playerName(), "Kim");
  }
}

TEST_F(CloudBackupTest, ADeclinedSignInReportsFalseAndTheZeroDate) {
  games->FailNextAuthentication();
  std::optional<DateTime> date;
  GameCloud::GetLastBackup([&](DateTime d) { date = d; });
  Frames(3);
  ASSERT_NE(Confirm(), nullptr) << "the sign-in's retry prompt";
  Confirm()->OnCancel();
  Frames(2);
  ASSERT_TRUE(date);
  EXPECT_TRUE(date->IsZero());
  EXPECT_FALSE(Cloud("Backup").has_value());
}

TEST_F(CloudBackupTest, AnIdThatIsNoKeyOfTheTreeReadsAndWritesNothing) {
  // "Backup/" + "a.b" would be refused by the tree, and "Backup/" + "x/y" would
  // land inside another node: neither is asked for.
  for (const char* id : {"a.b", "x/y"}) {
    SCOPED_TRACE(id);
    const std::string file = dataDir_ + "/identity-odd.json";
    {
      std::ofstream out(file);
      out << nlohmann::json{{"id", id}, {"name", "Dot"}}.dump();
    }
    engine::LocalGamesServiceSettings g;
    g.identityFile = file;
    games = std::make_shared<engine::LocalGamesService>(g);
    // The sign-in service takes its games service when it is made.
    engine::GameObject::Destroy(ServiceManager::Instance()->gameObject());
    Frame();
    ServiceManager::UseGamesService(games);
    ServiceManager::CreateInstance();
    Frame();
    SignIn();
    ASSERT_EQ(games->UserId(), id);
    Play();
    std::optional<bool> backedUp, recovered;
    std::optional<DateTime> date;
    GameCloud::Backup([&](bool ok) { backedUp = ok; });
    GameCloud::Recover([&](bool ok) { recovered = ok; });
    GameCloud::GetLastBackup([&](DateTime d) { date = d; });
    EXPECT_EQ(cloud->PendingCount(), 0u) << "nothing issued";
    Frames(3);
    EXPECT_EQ(backedUp, false);
    EXPECT_EQ(recovered, false);
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->IsZero());
    EXPECT_FALSE(Cloud("Backup").has_value());
    EXPECT_EQ(GameDatas::Gold(), 1234);
  }
}

// ---------------------------------------------------------------- the panel

TEST_F(CloudBackupTest, ThePanelShowsTheDateAndIdAndConfirmsEachStep) {
  auto* panel = engine::GameObject::Create("BackupTable");
  panel->SetActive(false);
  auto* table = panel->AddComponent<BackupTable>();
  table->idText = engine::GameObject::Create("Id", &panel->transform())->AddComponent<engine::ui::Label>();
  table->dateText = engine::GameObject::Create("Date", &panel->transform())->AddComponent<engine::ui::Label>();
  Play();
  panel->SetActive(true);
  EXPECT_EQ(table->dateText->text(), Text("last_backup") + ": Unknown");
  EXPECT_EQ(table->idText->text(), "ID:");
  Frames(6);
  EXPECT_EQ(table->dateText->text(), Text("last_backup") + ": Unknown") << "never backed up";
  EXPECT_EQ(table->idText->text(), "ID: " + games->UserId());

  // Backup: confirm, busy while it writes, then the notice and the new date.
  table->Backup();
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->describeText->text(), Text("notice_confirmBackup"));
  Confirm()->OnCancel();
  Frames(2);
  EXPECT_FALSE(Cloud(Node()).has_value()) << "cancel does nothing";
  table->Backup();
  Confirm()->OnOk();
  EXPECT_TRUE(Busy());
  Frames(8);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Notice(), Text("notice_backupSuccess"));
  EXPECT_EQ(table->dateText->text(),
            Text("last_backup") + ": <color=#FFEB04FF>" + BackupTable::DateText(DateTime::Now()) + "</color>");
  EXPECT_EQ(BackupTable::DateText(DateTime::Now()), "2024-05-01 13:45");

  // A failed backup says so.
  cloud->FailNext();
  table->Backup();
  Confirm()->OnOk();
  Frames(4);
  EXPECT_EQ(Notice(), Text("notice_backupFail"));

  // Recover: a failure tells the player; a success reloads the scene.
  GameDatas::Gold(1);
  cloud->FailNext();
  table->Recover();
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->describeText->text(), Text("notice_confirmRecover"));
  Confirm()->OnOk();
  Frames(4);
  EXPECT_EQ(Notice(), Text("notice_recoverFail"));
  EXPECT_EQ(GameDatas::Gold(), 1);
  engine::Ref<BackupTable> before(table);
  table->Recover();
  Confirm()->OnOk();
  Frames(4);
  EXPECT_EQ(GameDatas::Gold(), 1234);
  for (int i = 0; i < 300 && before; ++i) Frame();
  EXPECT_FALSE(before) << "the scene was loaded again";
}

}  // namespace
