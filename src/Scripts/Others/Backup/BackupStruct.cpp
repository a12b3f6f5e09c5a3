/*
 * Copies the saved progress into a record, converts the record to and from JSON, and writes it
 * back over the save. IntKeys and StringKeys name what is backed up, from fixed names, enum tables
 * and the game's databases. LoadData reads those keys from the save, ToJson writes them out,
 * FromJson rebuilds a record from text, and ForceData replaces the whole save with it. LoadData
 * leaves keysFloat empty; FromJson is what can fill it.
 */
#include "Scripts/Others/Backup/BackupStruct.h"

#include <limits>

#include <engine/core/Log.h>
#include <nlohmann/json.hpp>

#include "Scripts/Datas/BoardID.h"
#include "Scripts/Datas/EquipmentID.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GemShopID.h"
#include "Scripts/Datas/Quests/QuestCounterData.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/TutorialID.h"
#include "Scripts/SavePrefs/SavePrefs.h"

namespace {

using Json = JsonParse::Json;
using IntKeys = std::vector<std::pair<std::string, std::int32_t>>;

// Limits the ClaimedZone keys to zones 1 to 20. A claim saved for zone 21 would not enter a
// record, and restoring that record would erase it.
constexpr int kZones = 20;

std::string Num(int n) { return std::to_string(n); }

// Walks the name table, so a new enum member is included once it has a name there.
template <typename E, std::size_t N, typename Each>
void ForEachMember(const EnumNameTable<E, N>& table, Each each) {
  for (const auto& entry : table) each(entry.first);
}

// Equipment kinds: every member but none.
template <typename Each>
void ForEachEquipmentKind(Each each) {
  ForEachMember(kEquipmentIDNames, [&](EquipmentID kind) {
    if (kind != EquipmentID::none) each(kind);
  });
}

// The level keys and the team keys both use this filter, so a hero is in both lists or in neither.
template <typename Each>
void ForEachBackedUpHero(Each each) {
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero && hero->heroID != HeroID::none && !hero->commingSoon) each(hero->heroID);
}

}  // namespace

// Pairs each key with the value recorded when the save lacks it. The spelling must match the key
// under which the setting is saved. ForceData deletes the save before writing, so a setting left
// out here is lost when a record made by LoadData is restored.
IntKeys BackupStruct::IntKeys() {
  ::IntKeys keys = {
      {"StageCurrent", 1},       {"Gold", 0},           {"Gem", 0},
      {"Graphic", 3},            {"PlayerLevel", 1},    {"PlayerExp", 0},
      {"UiGamePlayAnchorLeft", 0}, {"DayClaimDailyGift1", 1}, {"RemoveAdsForever", 0},
      {"HeroSelected", 1},       {"DroneSelected", 0},  {"IsVibration", 1},
      {"IsScreenVibration", 1},  {"IsVoice", 1},        {"CountReborn", 0},
      {"CountryCode", 0},        {"AdsRewardGoldStore", 0}, {"AdsRewardGemStore", 0},
      {"IndexAdsReward", 1},     {"LevelRewardOvertime", 1}, {"CountWatchVideoShop", 0},
  };
  ForEachMember(kTutorialIDNames, [&](TutorialID t) { keys.emplace_back("ClearTutorial" + ToString(t), 0); });
  for (int zone = 1; zone <= kZones; ++zone) keys.emplace_back("ClaimedZone" + Num(zone), 0);
  // The stage keys follow the number of maps: 30 maps give StarStage1 to StarStage30.
  const int stages = static_cast<int>(ResourcesData::GetMapDatabases().size());
  for (int stage = 1; stage <= stages; ++stage) keys.emplace_back("StarStage" + Num(stage), 0);
  ForEachMember(kBoardIDNames, [&](BoardID b) {
    keys.emplace_back("ActivateBoard" + ToString(b), 1);
    keys.emplace_back("CountPopBoard" + ToString(b), 0);
  });
  ForEachBackedUpHero([&](HeroID hero) {
    const std::string h = ToString(hero);
    keys.emplace_back("LevelHero" + h, 1);
    keys.emplace_back("RankHero" + h, 1);
    keys.emplace_back("UnlockedHero" + h, 0);
    // The skill number stands before the hero: skill 2 of a hero written as H is LevelSkill2HeroH.
    for (int skill = 1; skill <= 3; ++skill) keys.emplace_back("LevelSkill" + Num(skill) + "Hero" + h, 0);
  });
  for (const auto& drone : ResourcesData::GetDroneDatabases()) {
    if (!drone || drone->droneID == DroneID::none || drone->droneID == DroneID::comingSoon) continue;
    keys.emplace_back("UnlockedDrone" + ToString(drone->droneID), 0);
    keys.emplace_back("LevelDrone" + ToString(drone->droneID), 1);
  }
  ForEachEquipmentKind([&](EquipmentID kind) {
    const std::string k = ToString(kind);
    // Kind and id are both in the key, so one id used under two kinds keeps separate values.
    for (const std::string& id : GameDatas::GetEquipments(kind)) {
      keys.emplace_back("LevelEquipment" + k + id, 1);
      keys.emplace_back("RankEquipment" + k + id, 1);
      keys.emplace_back("UsedEquipment" + k + id, -1);
    }
  });
  for (const auto& vehicle : ResourcesData::GetVehicleDatabases())
    if (vehicle && vehicle->vehicleID != VehicleID::none && !vehicle->comingSoon)
      keys.emplace_back("LevelVehicle" + ToString(vehicle->vehicleID), 1);
  for (const auto& item : ResourcesData::GetItemDatabases()) {
    if (!item) continue;
    keys.emplace_back("QuantityItem" + ToString(item->itemID), 1);
    keys.emplace_back("LevelItem" + ToString(item->itemID), 1);
  }
  for (const auto& quest : ResourcesData::GetQuestDatas()) {
    if (!quest) continue;
    keys.emplace_back(quest->Key("ClaimedQuest"), 0);
    keys.emplace_back(quest->Key("ClaimedByAdsQuest"), 0);
    // A daily counting quest measures from its own baseline once it has reset.
    if (quest->questType == QuestType::daily && dynamic_cast<const QuestCounterData*>(quest.get()))
      keys.emplace_back(quest->Key("BaselineQuest"), -1);
  }
  // The login counter alone defaults to 1. The comparison goes through string_view because == on
  // two char pointers would compare addresses.
  for (const char* counter : {"CountStageWinQuest", "CountUseItemQuest", "CountEarnCrystalQuest",
                              "CountEarnNewStarQuest", "CountKillEnemiesQuest", "CountLoginQuest",
                              "CountUseCrystalQuest", "CountWinContinuousStageQuest", "CountCompleteAllQuest"})
    keys.emplace_back(counter, std::string_view(counter) == "CountLoginQuest" ? 1 : 0);
  // The gem packs bought carry over with the rest of the progress: a restore
  // keeps what the player paid for instead of clearing it.
  ForEachMember(kGemShopIDNames, [&](GemShopID pack) {
    keys.emplace_back("GetOwnGemShopItem" + ToString(pack), 0);
    keys.emplace_back("GetCountBuyGemShopItem" + ToString(pack), 0);
  });
  return keys;
}

std::vector<std::string> BackupStruct::StringKeys() {
  std::vector<std::string> keys;
  // Text keys have no defaults; LoadData records a missing text as missing.
  ForEachMember(kBoardIDNames, [&](BoardID b) { keys.push_back("TimePopBoard" + ToString(b)); });
  for (const char* key : {"TimeTargetDailyGift", "TimeChangeDroneSale", "TimeGetAdsChestNormal", "TimeLifeBoxReserve",
                          "TimeAdsReward", "TimePopRemoveAds", "TimeRewardOvertime", "TimeShopVideo", "TimeFirstOpen"})
    keys.emplace_back(key);
  ForEachBackedUpHero([&](HeroID hero) { keys.push_back("HeroesTeam" + ToString(hero)); });
  ForEachEquipmentKind([&](EquipmentID kind) { keys.push_back("ListEquipment" + ToString(kind)); });
  for (const auto& quest : ResourcesData::GetQuestDatas())
    if (quest) keys.push_back(quest->Key("DateTimeTarget"));
  return keys;
}

void BackupStruct::LoadData() {
  // Emptied first, so that loading twice does not list each key twice.
  keysInt.clear();
  keysFloat.clear();
  keysString.clear();
  // A key missing from the save is recorded with its default, so StageCurrent is in each loaded
  // record, which IsSave relies on.
  for (auto& [key, valueDefault] : IntKeys()) keysInt.emplace_back(key, SavePrefs::GetInt(key, valueDefault));
  for (std::string& key : StringKeys()) {
    // A missing text stays apart from an empty one: it is nullopt here and null in the JSON. The
    // lookup must come before the key is moved away below.
    std::optional<std::string> text = SavePrefs::Store().FindString(key);
    keysString.emplace_back(std::move(key), std::move(text));
  }
}

bool BackupStruct::IsSave() const {
  if (keysInt.empty()) return false;
  // The key's presence is what counts, not its value; a record parsed from {} has no such key and
  // fails.
  for (const auto& entry : keysInt)
    if (entry.first == "StageCurrent") return true;
  return false;
}

bool BackupStruct::ForceData() const {
  if (!IsSave()) {
    engine::Log::Warning("backup: refused a record without the saved progress; the save is unchanged");
    return false;
  }
  // Deletion and writes share one batch, so that a write failing halfway does not leave the player
  // with an emptied save. The first failing step returns false and skips the rest.
  const bool applied = SavePrefs::Batch([this] {
    // Clearing first keeps old settings that the record does not name from mixing with the
    // restored progress.
    if (!SavePrefs::DeleteAll()) return false;
    for (const auto& [key, value] : keysInt)
      if (!SavePrefs::SetInt(key, value)) return false;
    for (const auto& [key, value] : keysFloat)
      if (!SavePrefs::SetFloat(key, value)) return false;
    // A text recorded as missing needs no write, since DeleteAll has already removed its key.
    for (const auto& [key, value] : keysString)
      if (value && !SavePrefs::SetString(key, *value)) return false;
    return true;
  });
  if (!applied) engine::Log::Error("backup: the save could not take the record; it is unchanged");
  return applied;
}

JsonParse::Json BackupStruct::ToNode() const {
  // Made as objects from the start: an empty list is then written as {}. A default Json value
  // would be written as null, which FromJson refuses for a section.
  Json ints = Json::object(), floats = Json::object(), strings = Json::object();
  for (const auto& [key, value] : keysInt) ints[key] = value;
  for (const auto& [key, value] : keysFloat) floats[key] = value;
  for (const auto& [key, value] : keysString) strings[key] = value ? Json(*value) : Json(nullptr);
  Json record = Json::object();
  record["keysInt"] = std::move(ints);
  record["keysFloat"] = std::move(floats);
  record["keysString"] = std::move(strings);
  return record;
}

// Texts that are not UTF-8 (typed on another device) are replaced, never a failure.
std::string BackupStruct::ToJson() const { return ToNode().dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<BackupStruct> BackupStruct::FromJson(std::string_view json) {
  // Malformed text does not throw but gives a discarded value, which fails the object test below.
  const Json parsed = Json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  BackupStruct record;
  // Feeds each entry of one section to take, which stores it or returns false. One refused entry
  // or an empty key rejects the whole record, so the caller does not receive half of one.
  auto map = [&](const char* name, auto take) {
    const auto it = parsed.find(name);
    // A missing section counts as empty, not as an error.
    if (it == parsed.end()) return true;
    if (!it->is_object()) return false;
    for (const auto& [key, value] : it->items())
      if (key.empty() || !take(key, value)) return false;
    return true;
  };
  const bool ok =
      map("keysInt",
          [&](const std::string& key, const Json& value) {
            // Whole numbers only: 5 is accepted, while 5.0 and "5" are not.
            if (!value.is_number_integer()) return false;
            // Read as 64 bits so that the range is checked before narrowing: 3000000000 is
            // refused, as the limit is 2147483647, instead of turning into another number.
            const auto n = value.get<std::int64_t>();
            if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
              return false;
            record.keysInt.emplace_back(key, static_cast<std::int32_t>(n));
            return true;
          }) &&
      map("keysFloat",
          [&](const std::string& key, const Json& value) {
            // Integers pass too, so 2 is read as 2.0.
            if (!value.is_number()) return false;
            record.keysFloat.emplace_back(key, value.get<float>());
            return true;
          }) &&
      map("keysString", [&](const std::string& key, const Json& value) {
        // Null is how ToNode writes a missing text; keeping the entry lets the record survive a
        // round trip unchanged.
        if (value.is_null()) {
          record.keysString.emplace_back(key, std::nullopt);
        } else if (value.is_string()) {
          record.keysString.emplace_back(key, value.get<std::string>());
        } else {
          return false;
        }
        return true;
      });
  if (!ok) return std::nullopt;
  return record;
}
