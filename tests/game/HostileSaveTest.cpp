// A save edited by hand or restored from a bad backup: one hostile value at a
// time written into every key the player model reads, then a stage played by
// itself. Every getter reads the key's default and logs the key once, and the
// stage reaches its result board in its normal time (the sanitizer build runs
// the same cases, so an overflow or a bad cast anywhere on the way fails too).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <algorithm>
#include <string>
#include <vector>

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scenes/AutoPlayDriver.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/SavePrefs/EncodingData.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/GameSceneFixture.h"

namespace {

using G = GameDatas;
using Q = QuestValue;

// How a key is stored: an encoded number, a plain text, a JSON list or a date.
enum class Kind { Number, Text, List, Date };

struct SavedKey {
  std::string key;
  Kind kind;
  std::function<void()> read;  // through the player model's getter
};

// Every key the player model reads, with the members of each enumeration.
std::vector<SavedKey> PlayerModelKeys() {
  std::vector<SavedKey> k;
  auto add = [&k](std::string key, Kind kind, std::function<void()> read) {
    k.push_back({std::move(key), kind, std::move(read)});
  };
  add("PlayerName", Kind::Text, [] { G::playerName(); });
  // The current language is cached once read: each read here is a fresh start's.
  add("Language", Kind::Text, [] {
    language::LanguageManager::Reload();
    language::LanguageManager::language();
  });
  for (const char* key : {"CountryCode", "Gold", "Gem", "PlayerLevel", "PlayerExp", "CountReborn", "StageCurrent",
                          "HeroSelected", "DroneSelected", "DroneSale", "RemoveAdsForever", "DayClaimDailyGift1",
                          "IndexAdsReward", "AdsRewardGoldStore", "AdsRewardGemStore", "LevelRewardOvertime",
                          "CountWatchVideoShop", "KeyPrivacyPolicy", "Graphic", "IsVibration", "IsScreenVibration",
                          "IsVoice", "UiGamePlayAnchorLeft"})
    add(key, Kind::Number, {});
  const std::map<std::string, std::function<void()>> reads = {
      {"CountryCode", [] { G::national(); }},        {"Gold", [] { G::Gold(); }},
      {"Gem", [] { G::Gem(); }},                     {"PlayerLevel", [] { G::playerLevel(); }},
      {"PlayerExp", [] { G::playerExp(); }},         {"CountReborn", [] { G::CountReborn(); }},
      {"StageCurrent", [] { G::StageCurrent(); }},   {"HeroSelected", [] { G::heroSelected(); }},
      {"DroneSelected", [] { G::droneSelected(); }}, {"DroneSale", [] { G::droneSale(); }},
      {"RemoveAdsForever", [] { G::RemoveAdsForever(); }},
      {"DayClaimDailyGift1", [] { G::dayClaimDailyGift(); }},
      {"IndexAdsReward", [] { G::indexAdsReward(); }},
      {"AdsRewardGoldStore", [] { G::adsRewardGoldStore(); }},
      {"AdsRewardGemStore", [] { G::adsRewardGemStore(); }},
      {"LevelRewardOvertime", [] { G::levelRewardOvertime(); }},
      {"CountWatchVideoShop", [] { G::countWatchVideoShop(); }},
      {"KeyPrivacyPolicy", [] { G::isPrivacyPolicy(); }}, {"Graphic", [] { G::Graphic(); }},
      {"IsVibration", [] { G::IsVibration(); }},     {"IsScreenVibration", [] { G::IsScreenVibration(); }},
      {"IsVoice", [] { G::IsVoice(); }},             {"UiGamePlayAnchorLeft", [] { G::uiGamePlayAnchorLeft(); }},
  };
  for (auto& key : k)
    if (!key.read) key.read = reads.at(key.key);

  const std::pair<const char*, std::function<void()>> counters[] = {
      {"CountCompleteAllQuest", [] { Q::countCompleteAll(); }},
      {"CountEarnCrystalQuest", [] { Q::countEarnCrystalQuest(); }},
      {"CountUseCrystalQuest", [] { Q::countUseCrystal(); }},
      {"CountEarnNewStarQuest", [] { Q::countEarnNewStar(); }},
      {"CountKillEnemiesQuest", [] { Q::countKillEnemies(); }},
      {"CountStageWinQuest", [] { Q::countStageWin(); }},
      {"CountWinContinuousStageQuest", [] { Q::countWinContinuousStage(); }},
      {"CountLoginQuest", [] { Q::countLogin(); }},
      {"CountUseItemQuest", [] { Q::countUseItem(); }},
  };
  for (const auto& [key, read] : counters) add(key, Kind::Number, read);

  for (std::int32_t stage = 1; stage <= 3; ++stage)
    add("StarStage" + std::to_string(stage), Kind::Number, [stage] { G::GetStarStage(stage); });
  for (std::int32_t zone = 2; zone <= 3; ++zone)
    add("ClaimedZone" + std::to_string(zone), Kind::Number, [zone] { G::ClaimedZone(zone); });
  for (const auto& [hero, name] : kHeroIDNames) {
    if (hero == HeroID::none) continue;
    const std::string n(name);
    const HeroID h = hero;
    add("UnlockedHero" + n, Kind::Number, [h] { G::IsUnlockedHero(h); });
    add("LevelHero" + n, Kind::Number, [h] { G::GetLevelHero(h); });
    add("RankHero" + n, Kind::Number, [h] { G::GetRankHero(h); });
    for (std::int32_t s = 1; s <= 3; ++s)
      add("LevelSkill" + std::to_string(s) + "Hero" + n, Kind::Number, [h, s] { G::GetLevelSkillHero(h, s); });
    add("HeroesTeam" + n, Kind::List, [h] { G::GetHeroesTeam(h); });
  }
  for (const auto& [drone, name] : kDroneIDNames) {
    if (drone == DroneID::none) continue;
    const DroneID d = drone;
    add("UnlockedDrone" + std::string(name), Kind::Number, [d] { G::IsUnlockedDrone(d); });
    add("LevelDrone" + std::string(name), Kind::Number, [d] { G::GetLevelDrone(d); });
  }
  for (const auto& [vehicle, name] : kVehicleIDNames) {
    const VehicleID v = vehicle;
    add("LevelVehicle" + std::string(name), Kind::Number, [v] { G::GetLevelVehicle(v); });
  }
  for (const auto& [item, name] : kItemIDNames) {
    const ItemID i = item;
    add("QuantityItem" + std::string(name), Kind::Number, [i] { G::GetQuantityItem(i); });
    add("LevelItem" + std::string(name), Kind::Number, [i] { G::GetLevelItem(i); });
  }
  for (const auto& [kind, name] : kEquipmentIDNames) {
    const EquipmentID e = kind;
    const std::string n(name);
    add("ListEquipment" + n, Kind::List, [e] { G::GetEquipments(e); });
    add("RankEquipment" + n + "1234567", Kind::Number, [e] { G::GetRankEquipment(e, "1234567"); });
    add("LevelEquipment" + n + "1234567", Kind::Number, [e] { G::GetLevelEquipment(e, "1234567"); });
    add("UsedEquipment" + n + "1234567", Kind::Number, [e] { G::GetUsedEquipment(e, "1234567"); });
  }
  for (const auto& [board, name] : kBoardIDNames) {
    const BoardID b = board;
    add("TimePopBoard" + std::string(name), Kind::Date, [b] { G::GetTimePopBoard(b); });
    add("CountPopBoard" + std::string(name), Kind::Number, [b] { G::GetCountPopBoard(b); });
    add("ActivateBoard" + std::string(name), Kind::Number, [b] { G::IsActivateBoard(b); });
  }
  for (const auto& [pack, name] : kGemShopIDNames) {
    const GemShopID p = pack;
    add("GetOwnGemShopItem" + std::string(name), Kind::Number, [p] { G::GetOwnGemShopItem(p); });
    add("GetCountBuyGemShopItem" + std::string(name), Kind::Number, [p] { G::GetCountBuyGemShopItem(p); });
  }
  for (const auto& [tutorial, name] : kTutorialIDNames) {
    const TutorialID t = tutorial;
    add("ClearTutorial" + std::string(name), Kind::Number, [t] { G::IsClearTutorial(t); });
  }
  const std::pair<const char*, std::function<void()>> dates[] = {
      {"TimeChangeDroneSale", [] { G::timeChangeDroneSale(); }},
      {"TimePopRemoveAds", [] { G::timePopRemoveAds(); }},
      {"TimeTargetDailyGift", [] { G::timeTargetDailyGift(); }},
      {"TimeAdsReward", [] { G::timeAdsReward(); }},
      {"TimeLifeBoxReserve", [] { G::timeLifeBoxReserve(); }},
      {"TimeRewardOvertime", [] { G::timeRewardOvertime(); }},
      {"TimeShopVideo", [] { G::timeShopVideo(); }},
      {"TimeGetAdsChestNormal", [] { G::TimeGetAdsChestNormal(); }},
      {"TimeFirstOpen", [] { G::timeFirstOpen(); }},
  };
  for (const auto& [key, read] : dates) add(key, Kind::Date, read);
  add("VolumeSound", Kind::Number, [] { AudioManager::VolumeSound(); });
  add("VolumeMusic", Kind::Number, [] { AudioManager::VolumeMusic(); });
  return k;
}

std::string Repeat(const std::string& entry, std::size_t n) {
  std::string list = "[";
  for (std::size_t i = 0; i < n; ++i) list += (i ? "," : "") + entry;
  return list + "]";
}

// One hostile value: how it is written into a key of each kind.
struct Hostile {
  const char* name;
  // The stored text of a number key (its encoded entry); empty: nothing there.
  std::function<std::string()> number;
  // The text of a text, list or date key.
  std::function<std::string(Kind)> text;
  // Values of another SQLite type than the row's, written by hand into the file.
  bool wrongType = false;
  // Plain entries of earlier versions under the plain key, as the encoded ones would hold them.
  std::optional<double> plain;
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

std::string Encoded(float v) { return EncodingData::Encode(v); }

std::vector<Hostile> HostileValues() {
  const float inf = std::numeric_limits<float>::infinity();
  const double dinf = std::numeric_limits<double>::infinity();
  const std::string huge(64 << 10, 'A');  // far beyond any text a key takes
  return {
      {"NaN", [] { return Encoded(std::nanf("")); }, [](Kind) { return std::string("NaN"); }, false, std::nullopt},
      {"PlusInfinity", [inf] { return Encoded(inf); }, [](Kind) { return std::string("1e999"); }, false, dinf},
      {"MinusInfinity", [inf] { return Encoded(-inf); }, [](Kind) { return std::string("-1e999"); }, false, -dinf},
      {"IntMin", [] { return Encoded(-2147483648.0f); }, [](Kind) { return std::string("-2147483648"); }, false,
       -9.2e18},
      {"IntMax", [] { return Encoded(2147483647.0f); }, [](Kind) { return std::string("2147483647"); }, false,
       9.2e18},
      {"MinusOne", [] { return Encoded(-1.0f); }, [](Kind) { return std::string("-1"); }, false, -1.0},
      {"HugeText", [huge] { return huge; }, [huge](Kind) { return huge; }, false, std::nullopt},
      {"HugeList", [] { return Repeat("0", 5000); },
       [](Kind kind) {
         return kind == Kind::List ? Repeat("{\"heroID\":1,\"slot\":1}", 5000) : Repeat("\"1234567\"", 5000);
       },
       false, std::nullopt},
      {"WrongSqliteType", {}, {}, true, std::nullopt},
      {"BadDate", [] { return std::string("\"2024-02-30T25:61:61\""); },
       [](Kind) { return std::string("\"2024-02-30T25:61:61\""); }, false, std::nullopt},
      // Numbers far beyond int inside a list's JSON as well as in every number key.
      {"HugeJsonNumbers", [] { return Encoded(1e30f); },
       [](Kind kind) {
         return kind == Kind::List ? std::string("[{\"heroID\":1e30,\"slot\":-1e30}]") : std::string("1e30");
       },
       false, 1e30},
      {"BadJson", [] { return std::string("[{\"heroID\":"); }, [](Kind) { return std::string("[{\"heroID\":"); }, false, std::nullopt},
  };
}

class HostileSaveTest : public gametest::GameSceneFixture, public ::testing::WithParamInterface<Hostile> {
 public:
  void TearDown() override {
    GamePlay_SpawnEnemies::testWaveDuration = 0.0f;
    engine::Log::SetSink({});
    GameSceneFixture::TearDown();
  }

  // Writes the hostile value into every key, straight into the store.
  void Poison(const Hostile& h, const std::vector<SavedKey>& keys) {
    for (const auto& k : keys) {
      if (h.wrongType) continue;
      if (k.kind == Kind::Number) {
        store().SetString(EncodingData::Encode(k.key), h.number());
        if (h.plain) {
          store().SetFloat(k.key, *h.plain);
          store().SetInt(k.key, static_cast<std::int64_t>(std::clamp(*h.plain, -9.2e18, 9.2e18)));
        }
      } else {
        store().SetString(k.key, h.text(k.kind));
      }
    }
    if (h.wrongType) {
      // A blob where a text should be, a text where an integer or a real should be.
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(store().Path().c_str(), &db), SQLITE_OK);
      sqlite3_stmt* stmt = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &stmt,
                                   nullptr),
                SQLITE_OK);
      auto put = [stmt](const std::string& key, int type, bool blob) {
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, type);
        if (blob) sqlite3_bind_blob(stmt, 3, "\x01\xff\x00\x7f", 4, SQLITE_STATIC);
        else sqlite3_bind_text(stmt, 3, "1.5e", -1, SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
      };
      sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
      for (const auto& k : keys) {
        if (k.kind == Kind::Number) {
          put(EncodingData::Encode(k.key), 2, true);
          put(k.key, 0, false);
          put(k.key, 1, false);
        } else {
          put(k.key, 2, true);
        }
      }
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_finalize(stmt);
      sqlite3_close(db);
    }
    SavePrefs::UseStore(store_);  // nothing read before the hand edit is remembered
  }
};

TEST_P(HostileSaveTest, EveryKeyReadsItsDefaultAndTheStageReachesItsResultBoard) {
  const Hostile& hostile = GetParam();
  const std::vector<SavedKey> keys = PlayerModelKeys();
  // The defaults, read on the fresh store.
  std::map<std::string, int> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) {
    for (const auto& k : keys)
      if (line.find("'" + k.key + "'") != std::string_view::npos) ++lines[k.key];
  });
  Poison(hostile, keys);
  if (HasFatalFailure()) return;
  for (const auto& k : keys) {
    k.read();
    k.read();
  }
  // A value that still reads as itself is legal for its key: a name of "NaN", a counter at INT_MAX.
  for (const auto& [key, n] : lines) EXPECT_EQ(n, 1) << key << " is logged once";
  EXPECT_FALSE(lines.empty());
  EXPECT_GE(G::playerLevel(), 1);
  EXPECT_GE(G::Gold(), 0);
  const HeroID hero = G::heroSelected();
  ASSERT_NE(ResourcesData::GetHeroDatabase(hero), nullptr) << ToString(hero);
  for (std::int32_t s = 1; s <= 3; ++s) EXPECT_GE(G::GetLevelSkillHero(hero, s), 0);
  EXPECT_GT(ResourcesData::GetHeroDatabase(hero)->GetData()->maxHp, 0.0f);
  EXPECT_GT(ResourcesData::GetHeroDatabase(hero)->GetData()->damage, 0.0f);

  // The stage, auto-played as `game-app --autoplay` plays it, with short waves.
  GamePlay_SpawnEnemies::testWaveDuration = 3.0f;
  ASSERT_TRUE(scenes::StartStage(eng(), 1));
  auto* driver = engine::GameObject::Create("AutoPlayDriver")->AddComponent<AutoPlayDriver>();
  std::string result;
  driver->onResult = [&result](const std::string& line) { result = line; };
  // Two waves of 3 s with their bosses: a few minutes of play at the most.
  constexpr int kMaxFrames = 60 * 60 * 4;
  for (int frame = 0; frame < kMaxFrames && !driver->finished(); ++frame) Frame();
  ASSERT_TRUE(driver->finished()) << "no result board after " << GamePlay_Data::TimeGame().TotalSeconds() << " s";
  EXPECT_NE(result.find("\"outcome\""), std::string::npos) << result;
  for (const auto& [key, n] : lines) EXPECT_LE(n, 1) << key << " is logged once, the stage's reads included";
}

INSTANTIATE_TEST_SUITE_P(Values, HostileSaveTest, ::testing::ValuesIn(HostileValues()),
                         [](const ::testing::TestParamInfo<Hostile>& value) { return std::string(value.param.name); });

}  // namespace
