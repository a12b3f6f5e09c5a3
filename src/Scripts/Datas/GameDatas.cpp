#include "Scripts/Datas/GameDatas.h"

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>

#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

namespace {

std::function<std::int32_t()>& MaxMapSource() {
  static std::function<std::int32_t()> source;
  return source;
}

bool GetBool(const std::string& key, bool valueDefault) { return SavePrefs::GetInt(key, valueDefault ? 1 : 0) == 1; }
void SetBool(const std::string& key, bool value) { SavePrefs::SetInt(key, value ? 1 : 0); }

std::string Num(std::int32_t n) { return std::to_string(n); }

// A saved JSON list; a missing, empty or unreadable entry is a new empty list.
template <typename T>
std::vector<T> GetList(const std::string& key) {
  const std::string text = SavePrefs::GetString(key, "");
  if (text.empty()) return {};
  return JsonParse::FromJson<std::vector<T>>(text);
}

void Post(EventID id, const std::any& payload = {}) { EventDispatcher::PostEvent(id, payload); }

}  // namespace

// ---------------------------------------------------------------- player and wallet

std::string GameDatas::playerName() {
  if (SavePrefs::Store().Has("PlayerName", engine::PrefType::String)) return SavePrefs::GetString("PlayerName");
  return ServiceManager::GetUser().userName;
}
void GameDatas::playerName(const std::string& value) {
  SavePrefs::SetString("PlayerName", value);
  Post(EventID::PlayerChanged, value);
}

CountryCode GameDatas::national() { return static_cast<CountryCode>(SavePrefs::GetInt("CountryCode", 0)); }
void GameDatas::national(CountryCode value) {
  SavePrefs::SetInt("CountryCode", static_cast<std::int32_t>(value));
  Post(EventID::NationalChanged);
}

std::int32_t GameDatas::Gold() { return SavePrefs::GetInt("Gold", 0); }
void GameDatas::Gold(std::int32_t value) {
  SavePrefs::SetInt("Gold", value);
  Post(EventID::GoldChanged, value);
}

std::int32_t GameDatas::Gem() { return SavePrefs::GetInt("Gem", 0); }
void GameDatas::Gem(std::int32_t value) {
  const std::int64_t before = Gem();
  if (value > before)
    QuestValue::countEarnCrystalQuest(static_cast<std::int32_t>(QuestValue::countEarnCrystalQuest() + (value - before)));
  else if (value < before)
    QuestValue::countUseCrystal(static_cast<std::int32_t>(QuestValue::countUseCrystal() + (before - value)));
  SavePrefs::SetInt("Gem", value);
  Post(EventID::GemChanged, value);
}

std::int32_t GameDatas::playerLevel() { return SavePrefs::GetInt("PlayerLevel", 1); }
void GameDatas::playerLevel(std::int32_t value) {
  SavePrefs::SetInt("PlayerLevel", value);
  Post(EventID::PlayerChanged, value);
}

std::int32_t GameDatas::playerExp() { return SavePrefs::GetInt("PlayerExp", 0); }
void GameDatas::playerExp(std::int32_t value) {
  const std::int32_t saved = playerLevel();
  std::int32_t level = saved;
  if (level < 1) {
    // Only a damaged store holds one; counting up from it could take billions of steps.
    engine::Log::Warning("saved player level " + Num(level) + " is not a level; counted as 1");
    level = 1;
  }
  std::int64_t need = 200LL * (static_cast<std::int64_t>(level) + 1);
  std::int64_t rest = value;
  // Experience exactly equal to the need does not level up.
  while (need < rest) {
    rest -= need;
    ++level;
    need += 200;
  }
  if (level != saved) playerLevel(level);
  SavePrefs::SetInt("PlayerExp", static_cast<std::int32_t>(rest));
  Post(EventID::PlayerChanged, static_cast<std::int32_t>(rest));
}

std::int32_t GameDatas::CountReborn() { return SavePrefs::GetInt("CountReborn", 0); }
void GameDatas::CountReborn(std::int32_t value) { SavePrefs::SetInt("CountReborn", value); }

// ---------------------------------------------------------------- stages and zones

std::int32_t GameDatas::StageCurrent() {
  return SavePrefs::GetInt("StageCurrent", GameSettings::OpenMap() ? maxMap() : 1);
}
void GameDatas::StageCurrent(std::int32_t value) { SavePrefs::SetInt("StageCurrent", value); }

std::int32_t GameDatas::GetStarStage(std::int32_t stage) {
  return SavePrefs::GetInt("StarStage" + Num(stage), GameSettings::OpenMap() ? 3 : 0);
}
void GameDatas::SetStarStage(std::int32_t stage, std::int32_t value) { SavePrefs::SetInt("StarStage" + Num(stage), value); }

bool GameDatas::ClaimedZone(std::int32_t zone) { return zone == 1 || GetBool("ClaimedZone" + Num(zone), false); }
void GameDatas::ClaimZone(std::int32_t zone) {
  SetBool("ClaimedZone" + Num(zone), true);
  Post(EventID::ZoneRewardClaimed);
}

// ---------------------------------------------------------------- heroes

HeroID GameDatas::heroSelected() {
  return static_cast<HeroID>(SavePrefs::GetInt("HeroSelected", static_cast<std::int32_t>(HeroID::raphen)));
}
void GameDatas::heroSelected(HeroID value) {
  SavePrefs::SetInt("HeroSelected", static_cast<std::int32_t>(value));
  Post(EventID::HeroUsedChanged);
}

bool GameDatas::IsUnlockedHero(HeroID heroID) { return GetBool("UnlockedHero" + ToString(heroID), false); }
void GameDatas::UnlockHero(HeroID heroID) {
  SetBool("UnlockedHero" + ToString(heroID), true);
  Post(EventID::HeroUnlocked, heroID);
}

std::int32_t GameDatas::GetLevelHero(HeroID heroID) { return SavePrefs::GetInt("LevelHero" + ToString(heroID), 1); }
void GameDatas::SetLevelHero(HeroID heroID, std::int32_t value) {
  SavePrefs::SetInt("LevelHero" + ToString(heroID), value);
  Post(EventID::HeroLevelChanged, heroID);
}

std::int32_t GameDatas::GetRankHero(HeroID heroID) { return SavePrefs::GetInt("RankHero" + ToString(heroID), 1); }
void GameDatas::SetRankHero(HeroID heroID, std::int32_t value) {
  SavePrefs::SetInt("RankHero" + ToString(heroID), value);
  Post(EventID::HeroLevelChanged, heroID);
}

std::int32_t GameDatas::GetLevelSkillHero(HeroID heroID, std::int32_t skillIndex) {
  return SavePrefs::GetInt("LevelSkill" + Num(skillIndex) + "Hero" + ToString(heroID), 0);
}
void GameDatas::SetLevelSkillHero(HeroID heroID, std::int32_t skillIndex, std::int32_t value) {
  SavePrefs::SetInt("LevelSkill" + Num(skillIndex) + "Hero" + ToString(heroID), value);
  Post(EventID::HeroLevelSkillChanged, value);
}

std::vector<HeroTeamStruct> GameDatas::GetHeroesTeam(HeroID main) {
  return GetList<HeroTeamStruct>("HeroesTeam" + ToString(main));
}
void GameDatas::SetHeroesTeam(HeroID main, const std::vector<HeroTeamStruct>& heroesTeam) {
  SavePrefs::SetString("HeroesTeam" + ToString(main), JsonParse::ToJson(heroesTeam));
  Post(EventID::HeroesTeamChanged);
}

// ---------------------------------------------------------------- drones, vehicles, items

DroneID GameDatas::droneSelected() {
  return static_cast<DroneID>(SavePrefs::GetInt("DroneSelected", static_cast<std::int32_t>(DroneID::none)));
}
void GameDatas::droneSelected(DroneID value) {
  SavePrefs::SetInt("DroneSelected", static_cast<std::int32_t>(value));
  Post(EventID::DroneUsedChanged);
}

bool GameDatas::IsUnlockedDrone(DroneID droneID) { return GetBool("UnlockedDrone" + ToString(droneID), false); }
void GameDatas::UnlockDrone(DroneID droneID) {
  SetBool("UnlockedDrone" + ToString(droneID), true);
  Post(EventID::DroneUnlocked, droneID);
}

std::int32_t GameDatas::GetLevelDrone(DroneID droneID) { return SavePrefs::GetInt("LevelDrone" + ToString(droneID), 1); }
void GameDatas::SetLevelDrone(DroneID droneID, std::int32_t value) {
  SavePrefs::SetInt("LevelDrone" + ToString(droneID), value);
  Post(EventID::DroneLevelChanged, droneID);
}

std::int32_t GameDatas::GetLevelVehicle(VehicleID vehicleID) {
  return SavePrefs::GetInt("LevelVehicle" + ToString(vehicleID), 1);
}
void GameDatas::SetLevelVehicle(VehicleID vehicleID, std::int32_t value) {
  SavePrefs::SetInt("LevelVehicle" + ToString(vehicleID), value);
  Post(EventID::VehicleLevelChanged, vehicleID);
}

std::int32_t GameDatas::GetQuantityItem(ItemID itemID) { return SavePrefs::GetInt("QuantityItem" + ToString(itemID), 1); }
void GameDatas::SetQuantityItem(ItemID itemID, std::int32_t value) {
  SavePrefs::SetInt("QuantityItem" + ToString(itemID), value);
  Post(EventID::QuantityItemChanged, itemID);
}

std::int32_t GameDatas::GetLevelItem(ItemID itemID) { return SavePrefs::GetInt("LevelItem" + ToString(itemID), 1); }
void GameDatas::SetLevelItem(ItemID itemID, std::int32_t value) {
  SavePrefs::SetInt("LevelItem" + ToString(itemID), value);
  Post(EventID::LevelItemChanged, itemID);
}

// ---------------------------------------------------------------- equipment

std::vector<std::string> GameDatas::GetEquipments(EquipmentID equipmentID) {
  return GetList<std::string>("ListEquipment" + ToString(equipmentID));
}
void GameDatas::SetEquipments(EquipmentID equipmentID, const std::vector<std::string>& equipments) {
  SavePrefs::SetString("ListEquipment" + ToString(equipmentID), JsonParse::ToJson(equipments));
  Post(EventID::ListEquipmentChanged, equipmentID);
}

std::int32_t GameDatas::GetRankEquipment(EquipmentID equipmentID, const std::string& id) {
  return SavePrefs::GetInt("RankEquipment" + ToString(equipmentID) + id, 1);
}
void GameDatas::SetRankEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t value) {
  SavePrefs::SetInt("RankEquipment" + ToString(equipmentID) + id, value);
  Post(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

std::int32_t GameDatas::GetLevelEquipment(EquipmentID equipmentID, const std::string& id) {
  return SavePrefs::GetInt("LevelEquipment" + ToString(equipmentID) + id, 1);
}
void GameDatas::SetLevelEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t value) {
  SavePrefs::SetInt("LevelEquipment" + ToString(equipmentID) + id, value);
  Post(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

std::int32_t GameDatas::GetUsedEquipment(EquipmentID equipmentID, const std::string& id) {
  return SavePrefs::GetInt("UsedEquipment" + ToString(equipmentID) + id, -1);
}
void GameDatas::SetUsedEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t slot) {
  SavePrefs::SetInt("UsedEquipment" + ToString(equipmentID) + id, slot);
  Post(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

// ---------------------------------------------------------------- dates

DateTime GameDatas::GetTimeSave(const std::string& key) {
  const std::string text = SavePrefs::GetString(key, "");
  if (text.empty()) return DateTime::MinValue();
  return JsonParse::FromJson<DateTime>(text);
}
void GameDatas::SetTimeSave(const std::string& key, const DateTime& value) {
  SavePrefs::SetString(key, value.IsZero() ? std::string() : JsonParse::ToJson(value));
}

// ---------------------------------------------------------------- offer boards

DateTime GameDatas::GetTimePopBoard(BoardID boardID) { return GetTimeSave("TimePopBoard" + ToString(boardID)); }
void GameDatas::SetTimePopBoard(BoardID boardID, const DateTime& value) {
  SetTimeSave("TimePopBoard" + ToString(boardID), value);
}
std::int32_t GameDatas::GetCountPopBoard(BoardID boardID) {
  return SavePrefs::GetInt("CountPopBoard" + ToString(boardID), 0);
}
void GameDatas::SetCountPopBoard(BoardID boardID, std::int32_t value) {
  SavePrefs::SetInt("CountPopBoard" + ToString(boardID), value);
  Post(EventID::CountPopBoardChanged);
}
bool GameDatas::IsActivateBoard(BoardID boardID) { return GetBool("ActivateBoard" + ToString(boardID), true); }
void GameDatas::ActivateBoard(BoardID boardID, bool value) {
  SetBool("ActivateBoard" + ToString(boardID), value);
  Post(EventID::ActivateBoardChanged);
}
std::int32_t GameDatas::droneSale() { return SavePrefs::GetInt("DroneSale", 0); }
void GameDatas::droneSale(std::int32_t value) {
  SavePrefs::SetInt("DroneSale", value);
}
DateTime GameDatas::timeChangeDroneSale() { return GetTimeSave("TimeChangeDroneSale"); }
void GameDatas::timeChangeDroneSale(const DateTime& value) {
  SetTimeSave("TimeChangeDroneSale", value);
}
bool GameDatas::RemoveAdsForever() { return GetBool("RemoveAdsForever", false); }
void GameDatas::RemoveAdsForever(bool value) {
  SetBool("RemoveAdsForever", value);
  Post(EventID::RemoveAdsChanged);
}
DateTime GameDatas::timePopRemoveAds() { return GetTimeSave("TimePopRemoveAds"); }
void GameDatas::timePopRemoveAds(const DateTime& value) {
  SetTimeSave("TimePopRemoveAds", value);
}

// ---------------------------------------------------------------- rewards and timers

DateTime GameDatas::timeTargetDailyGift() { return GetTimeSave("TimeTargetDailyGift"); }
void GameDatas::timeTargetDailyGift(const DateTime& value) {
  SetTimeSave("TimeTargetDailyGift", value);
  Post(EventID::TimeTargetDailyGiftChanged);
}
std::int32_t GameDatas::dayClaimDailyGift() { return SavePrefs::GetInt("DayClaimDailyGift1", 1); }
void GameDatas::dayClaimDailyGift(std::int32_t value) {
  SavePrefs::SetInt("DayClaimDailyGift1", value);
}
std::int32_t GameDatas::indexAdsReward() { return SavePrefs::GetInt("IndexAdsReward", 1); }
void GameDatas::indexAdsReward(std::int32_t value) {
  SavePrefs::SetInt("IndexAdsReward", value);
  Post(EventID::IndexAdsRewardChanged);
}
DateTime GameDatas::timeAdsReward() { return GetTimeSave("TimeAdsReward"); }
void GameDatas::timeAdsReward(const DateTime& value) {
  SetTimeSave("TimeAdsReward", value);
}
std::int32_t GameDatas::adsRewardGoldStore() { return SavePrefs::GetInt("AdsRewardGoldStore", 0); }
void GameDatas::adsRewardGoldStore(std::int32_t value) {
  SavePrefs::SetInt("AdsRewardGoldStore", value);
}
std::int32_t GameDatas::adsRewardGemStore() { return SavePrefs::GetInt("AdsRewardGemStore", 0); }
void GameDatas::adsRewardGemStore(std::int32_t value) {
  SavePrefs::SetInt("AdsRewardGemStore", value);
}
DateTime GameDatas::timeLifeBoxReserve() { return GetTimeSave("TimeLifeBoxReserve"); }
void GameDatas::timeLifeBoxReserve(const DateTime& value) {
  SetTimeSave("TimeLifeBoxReserve", value);
}
std::int32_t GameDatas::levelRewardOvertime() { return SavePrefs::GetInt("LevelRewardOvertime", 1); }
void GameDatas::levelRewardOvertime(std::int32_t value) {
  SavePrefs::SetInt("LevelRewardOvertime", value);
  Post(EventID::LevelRewardOvertimeChanged);
}
DateTime GameDatas::timeRewardOvertime() { return GetTimeSave("TimeRewardOvertime"); }
void GameDatas::timeRewardOvertime(const DateTime& value) {
  SetTimeSave("TimeRewardOvertime", value);
}
DateTime GameDatas::timeShopVideo() { return GetTimeSave("TimeShopVideo"); }
void GameDatas::timeShopVideo(const DateTime& value) {
  SetTimeSave("TimeShopVideo", value);
}
std::int32_t GameDatas::countWatchVideoShop() { return SavePrefs::GetInt("CountWatchVideoShop", 0); }
void GameDatas::countWatchVideoShop(std::int32_t value) {
  SavePrefs::SetInt("CountWatchVideoShop", value);
  Post(EventID::CountWatchVideoShopChanged);
}
DateTime GameDatas::TimeGetAdsChestNormal() { return GetTimeSave("TimeGetAdsChestNormal"); }
void GameDatas::TimeGetAdsChestNormal(const DateTime& value) {
  SetTimeSave("TimeGetAdsChestNormal", value);
  Post(EventID::TimeGetAdsChestNormal);
}
bool GameDatas::GetOwnGemShopItem(GemShopID packID) { return GetBool("GetOwnGemShopItem" + ToString(packID), false); }
void GameDatas::SetOwnGemShopItem(GemShopID packID, bool value) {
  SetBool("GetOwnGemShopItem" + ToString(packID), value);
  Post(EventID::OwnGemShopItemChanged);
}
std::int32_t GameDatas::GetCountBuyGemShopItem(GemShopID packID) {
  return SavePrefs::GetInt("GetCountBuyGemShopItem" + ToString(packID), 0);
}
void GameDatas::SetCountBuyGemShopItem(GemShopID packID, std::int32_t value) {
  SavePrefs::SetInt("GetCountBuyGemShopItem" + ToString(packID), value);
  Post(EventID::CountBuyGemShopItemChanged);
}
DateTime GameDatas::timeFirstOpen() { return GetTimeSave("TimeFirstOpen"); }
void GameDatas::timeFirstOpen(const DateTime& value) {
  SetTimeSave("TimeFirstOpen", value);
}

// ---------------------------------------------------------------- tutorials, consent, settings

bool GameDatas::IsClearTutorial(TutorialID tutorialID) { return GetBool("ClearTutorial" + ToString(tutorialID), false); }
void GameDatas::ClearTutorial(TutorialID tutorialID) { SetBool("ClearTutorial" + ToString(tutorialID), true); }
bool GameDatas::isPrivacyPolicy() { return GetBool("KeyPrivacyPolicy", false); }
void GameDatas::isPrivacyPolicy(bool value) {
  SetBool("KeyPrivacyPolicy", value);
}
std::int32_t GameDatas::Graphic() { return SavePrefs::GetInt("Graphic", 3); }
void GameDatas::Graphic(std::int32_t value) {
  SavePrefs::SetInt("Graphic", value);
  Post(EventID::GraphicChanged, value);
}
bool GameDatas::IsVibration() { return GetBool("IsVibration", true); }
void GameDatas::IsVibration(bool value) {
  SetBool("IsVibration", value);
}
bool GameDatas::IsScreenVibration() { return GetBool("IsScreenVibration", true); }
void GameDatas::IsScreenVibration(bool value) {
  SetBool("IsScreenVibration", value);
}
bool GameDatas::IsVoice() { return GetBool("IsVoice", true); }
void GameDatas::IsVoice(bool value) {
  SetBool("IsVoice", value);
}
bool GameDatas::uiGamePlayAnchorLeft() { return GetBool("UiGamePlayAnchorLeft", false); }
void GameDatas::uiGamePlayAnchorLeft(bool value) {
  SetBool("UiGamePlayAnchorLeft", value);
  Post(EventID::UIGamePlayAnchorChanged);
}

// ---------------------------------------------------------------- derived

std::int32_t GameDatas::maxMap() {
  const auto& source = MaxMapSource();
  return source ? source() : 0;
}
void GameDatas::SetMaxMapSource(std::function<std::int32_t()> source) { MaxMapSource() = std::move(source); }

std::int32_t GameDatas::stars() {
  std::int32_t sum = 0;
  for (std::int32_t s = 1, n = maxMap(); s <= n; ++s) sum += GetStarStage(s);
  return sum;
}

std::int32_t GameDatas::GetZoneOfStage(std::int32_t stage) { return (stage - 1) / 5 + 1; }

std::int32_t GameDatas::GetStarRequire(std::int32_t zone) {
  static constexpr std::int32_t kRequire[10] = {0, 6, 15, 32, 50, 65, 80, 95, 110, 135};
  if (zone <= 1) return 0;
  if (zone <= 10) return kRequire[zone - 1];
  return 135 + 15 * (zone - 10);
}

bool GameDatas::IsZoneUnlocked(std::int32_t zone) { return stars() >= GetStarRequire(zone); }

std::int32_t GameDatas::GetPlayerExpForLevel(std::int32_t level) { return 200 * level; }

void GameDatas::Reset() {
  remindUpgradeHero = false;
  MaxMapSource() = nullptr;
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GameDatas", [] { GameDatas::Reset(); });
}  // namespace
