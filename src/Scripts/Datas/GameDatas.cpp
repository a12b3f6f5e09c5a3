/*
 * Turns saved player values into typed reads and writes over the preference store. A getter builds
 * the entry's key and reads it through a checked helper that supplies the default and the bounds;
 * nothing read is cached here. A setter passes its value on as given and, for many values, posts
 * an event after the save, so a listener that reads back finds the new value. Bounds are therefore
 * applied on reading, not on writing. The stage count comes from an installed function, and until
 * there is one, stars and zone unlocking work with a count of 0.
 */
#include "Scripts/Datas/GameDatas.h"

#include <algorithm>
#include <limits>

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>
#include <engine/math/Saturate.h>

#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

namespace {

// The function-local static is built on first use, so a source can be installed during start-up
// whatever the order of static initialisation. Returning a reference lets the setter, maxMap and
// Reset share one object.
std::function<std::int32_t()>& MaxMapSource() {
  static std::function<std::int32_t()> source;
  return source;
}

// The ranges saved values are read in; outside them a value reads as its default.
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// Beyond any level, rank or index the game reaches, and small enough that every
// value made from it (prices, statistics, experience needs) stays finite.
constexpr std::int32_t kMaxLevel = 9999;
// At this level the next need is 200 x 1,000,001 = 200,000,200, which still fits a 32-bit integer.
constexpr std::int32_t kMaxPlayerLevel = 1'000'000;
constexpr std::size_t kMaxTeam = 8;            // team places 1 to 8
// Together with the identifier limit this bounds the saved text: 2 + 1000 x (32 + 3) = 35,002
// bytes of JSON for one kind.
constexpr std::size_t kMaxEquipments = 1000;   // owned pieces of one kind
constexpr std::size_t kMaxEquipmentId = 32;    // bytes of a piece's identifier
constexpr std::int32_t kMaxEquipmentSlot = 99;

// Counters and money: 0 and up.
std::int32_t GetCount(const std::string& key, std::int32_t valueDefault = 0) {
  return SavePrefs::GetInt(key, valueDefault, 0, kMaxInt);
}
// For values that start at 1, including ranks and the day and index counters. A stored 0 is out of
// range and gives the default.
std::int32_t GetLevel(const std::string& key, std::int32_t valueDefault = 1) {
  return SavePrefs::GetInt(key, valueDefault, 1, kMaxLevel);
}
// The default also answers for a stored number other than 0 and 1, so a setting that defaults to
// true reads true in that case.
bool GetBool(const std::string& key, bool valueDefault) {
  return SavePrefs::GetInt(key, valueDefault ? 1 : 0, 0, 1) == 1;
}
// A saved selection that must name one of the table's members that `selectable` accepts.
template <typename E, std::size_t N, typename Selectable>
E GetMember(const std::string& key, const EnumNameTable<E, N>& table, E valueDefault, Selectable selectable) {
  // The stored number is read without bounds and checked against the table below, because the
  // members' own numbers decide what is valid.
  const auto value = static_cast<E>(SavePrefs::GetInt(key, static_cast<std::int32_t>(valueDefault)));
  for (const auto& entry : table)
    if (entry.first == value && selectable(value)) return value;
  // Reached for a number missing from the table and also for a real member that `selectable`
  // refuses. The default itself is not checked, so callers must pass a usable one.
  SavePrefs::Reject(key, "(" + std::to_string(static_cast<std::int32_t>(value)) + ") names nothing");
  return valueDefault;
}
void SetBool(const std::string& key, bool value) { SavePrefs::SetInt(key, value ? 1 : 0); }

std::string Num(std::int32_t n) { return std::to_string(n); }

// A saved JSON list of at most `maxSize` entries of at most `entryBytes` bytes
// of JSON each, every one passing `valid`. A missing or empty entry is a new
// empty list, and so (logged) is anything else.
template <typename T, typename Valid>
std::vector<T> GetList(const std::string& key, std::size_t maxSize, std::size_t entryBytes, Valid valid) {
  // The 2 is for the list's brackets, and `entryBytes` has to cover each entry's quotes and
  // separating comma as well. A team list is allowed 2 + 8 x 32 = 258 bytes.
  const std::string text = SavePrefs::GetString(key, "", 2 + maxSize * entryBytes);
  if (text.empty()) return {};
  // With exceptions turned off, malformed text gives a discarded value instead of throwing, and
  // that value fails the is_array test below.
  const auto parsed = JsonParse::Json::parse(text, nullptr, false);
  if (!parsed.is_array()) {
    SavePrefs::Reject(key, "is not a JSON list");
    return {};
  }
  // Counted before the conversion, so an overlong list is refused without building its entries.
  if (parsed.size() > maxSize) {
    SavePrefs::Reject(key, "holds more than " + std::to_string(maxSize) + " entries");
    return {};
  }
  std::vector<T> list;
  try {
    // Conversion throws when an entry has the wrong JSON type, such as a number in a list of
    // identifiers.
    list = parsed.template get<std::vector<T>>();
  } catch (const std::exception&) {
    // The empty list left here differs in size from the parsed one, which sends a failed
    // conversion into the rejection below. A saved [] has size 0 on both sides and passes.
    list.clear();
  }
  // One bad entry discards the whole list; the good ones are not kept.
  if (list.size() != parsed.size() || !std::all_of(list.begin(), list.end(), valid)) {
    SavePrefs::Reject(key, "holds an entry of the wrong form or out of range");
    return {};
  }
  return list;
}

// std::any keeps the exact type it is given, so changing what a setter passes here also changes
// what a listener has to cast to.
void Post(EventID id, const std::any& payload = {}) { EventDispatcher::PostEvent(id, payload); }

}  // namespace

// ---------------------------------------------------------------- player and wallet

std::string GameDatas::playerName() {
  const std::string user = ServiceManager::GetUser().userName;
  // Without a saved name the user's name is returned directly. The kMaxText limit is for a saved
  // name, and the user's name is again the default if that one is refused.
  if (!SavePrefs::Store().Has("PlayerName", engine::PrefType::String)) return user;
  return SavePrefs::GetString("PlayerName", user, SavePrefs::kMaxText);
}
// PlayerChanged carries a string here but a std::int32_t from playerLevel and playerExp, so a
// listener must test the type before using the payload.
void GameDatas::playerName(const std::string& value) {
  SavePrefs::SetString("PlayerName", value);
  Post(EventID::PlayerChanged, value);
}

// none, then the country codes 1 to 249.
CountryCode GameDatas::national() { return static_cast<CountryCode>(SavePrefs::GetInt("CountryCode", 0, 0, country_code::kCount)); }
void GameDatas::national(CountryCode value) {
  SavePrefs::SetInt("CountryCode", static_cast<std::int32_t>(value));
  Post(EventID::NationalChanged);
}

std::int32_t GameDatas::Gold() { return GetCount("Gold"); }
// Takes the new balance, not the amount to add; callers work that out from Gold() first.
void GameDatas::Gold(std::int32_t value) {
  SavePrefs::SetInt("Gold", value);
  Post(EventID::GoldChanged, value);
}

std::int32_t GameDatas::Gem() { return GetCount("Gem"); }
// Every rise or fall through this setter moves a quest counter, whatever its cause.
void GameDatas::Gem(std::int32_t value) {
  // Has to be read before the save below, or the difference would be 0. Going from 100 to 130 adds
  // 30 to the earned count, going from 130 to 90 adds 40 to the used count, and an unchanged
  // balance adds nothing.
  const std::int32_t before = Gem();
  if (value > before)
    QuestValue::countEarnCrystalQuest(engine::SatAdd(QuestValue::countEarnCrystalQuest(), engine::SatSub(value, before)));
  else if (value < before)
    QuestValue::countUseCrystal(engine::SatAdd(QuestValue::countUseCrystal(), engine::SatSub(before, value)));
  SavePrefs::SetInt("Gem", value);
  Post(EventID::GemChanged, value);
}

std::int32_t GameDatas::playerLevel() { return SavePrefs::GetInt("PlayerLevel", 1, 1, kMaxPlayerLevel); }
void GameDatas::playerLevel(std::int32_t value) {
  SavePrefs::SetInt("PlayerLevel", value);
  Post(EventID::PlayerChanged, value);
}

std::int32_t GameDatas::playerExp() { return GetCount("PlayerExp"); }
// `value` is the whole experience held towards the next level, old rest plus gain, not the gain
// alone. At level 1 a value of 1000 pays the need of 400 and reaches level 2 with 600 left; the
// next need is exactly 600, so it stops there and saves 600.
void GameDatas::playerExp(std::int32_t value) {
  const std::int32_t saved = playerLevel();
  std::int32_t level = saved;
  if (level < 1) {
    // Only a damaged store holds one; counting up from it could take billions of steps.
    engine::Log::Warning("saved player level " + Num(level) + " is not a level; counted as 1");
    level = 1;
  }
  // Worked out in 64 bits, so the product cannot overflow for any 32-bit level.
  std::int64_t need = 200LL * (static_cast<std::int64_t>(level) + 1);
  std::int64_t rest = value;
  // Experience exactly equal to the need does not level up.
  while (need < rest) {
    rest -= need;
    level = engine::SatAdd(level, 1);
    // Keeps `need` in step with the level just reached. As each level costs 200 more than the
    // last, even the largest 32-bit value ends the loop after about 4,600 rounds from level 1.
    need += 200;
  }
  // A level-up posts PlayerChanged twice, here with the level and below with the rest. Only the
  // second post comes after both values are saved.
  if (level != saved) playerLevel(level);
  // The cast loses nothing, because `rest` starts as a 32-bit value and is only reduced while it
  // stays above 0.
  SavePrefs::SetInt("PlayerExp", static_cast<std::int32_t>(rest));
  Post(EventID::PlayerChanged, static_cast<std::int32_t>(rest));
}

std::int32_t GameDatas::CountReborn() { return GetCount("CountReborn"); }
void GameDatas::CountReborn(std::int32_t value) { SavePrefs::SetInt("CountReborn", value); }

// ---------------------------------------------------------------- stages and zones

std::int32_t GameDatas::StageCurrent() {
  // Up to the stage after the last, which winning the last stage saves.
  const std::int32_t last = maxMap() > 0 ? engine::SatAdd(maxMap(), 1) : kMaxInt;
  // With 60 stages a saved 1 to 61 is accepted. While the count is still 0 there is no real upper
  // limit, so an early read does not turn a good save into the default. The std::max keeps the
  // openMap default from being 0, which is below the range.
  return SavePrefs::GetInt("StageCurrent", GameSettings::OpenMap() ? std::max(maxMap(), 1) : 1, 1, last);
}
void GameDatas::StageCurrent(std::int32_t value) { SavePrefs::SetInt("StageCurrent", value); }

std::int32_t GameDatas::GetStarStage(std::int32_t stage) {
  // openMap changes just the default: a stage saved with 1 star still reads 1.
  return SavePrefs::GetInt("StarStage" + Num(stage), GameSettings::OpenMap() ? 3 : 0, 0, 3);
}
void GameDatas::SetStarStage(std::int32_t stage, std::int32_t value) { SavePrefs::SetInt("StarStage" + Num(stage), value); }

bool GameDatas::ClaimedZone(std::int32_t zone) { return zone == 1 || GetBool("ClaimedZone" + Num(zone), false); }
// Records the claim and nothing more. Checking IsZoneUnlocked and granting the reward are up to
// the caller.
void GameDatas::ClaimZone(std::int32_t zone) {
  SetBool("ClaimedZone" + Num(zone), true);
  Post(EventID::ZoneRewardClaimed);
}

// ---------------------------------------------------------------- heroes

HeroID GameDatas::heroSelected() {
  // `none` is in the name table but refused here, so callers get a real hero. Whether that hero is
  // unlocked is not checked.
  return GetMember("HeroSelected", kHeroIDNames, HeroID::raphen, [](HeroID h) { return h != HeroID::none; });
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

// A hero with no entry reads as level 1, locked or not, so the level does not tell whether the
// hero is owned.
std::int32_t GameDatas::GetLevelHero(HeroID heroID) { return GetLevel("LevelHero" + ToString(heroID)); }
void GameDatas::SetLevelHero(HeroID heroID, std::int32_t value) {
  SavePrefs::SetInt("LevelHero" + ToString(heroID), value);
  Post(EventID::HeroLevelChanged, heroID);
}

std::int32_t GameDatas::GetRankHero(HeroID heroID) { return GetLevel("RankHero" + ToString(heroID)); }
// Posts the same event as a level change, so its listeners must refresh the rank too.
void GameDatas::SetRankHero(HeroID heroID, std::int32_t value) {
  SavePrefs::SetInt("RankHero" + ToString(heroID), value);
  Post(EventID::HeroLevelChanged, heroID);
}

// Skills start at 0, which GetLevel would refuse, hence the direct read with its own range.
std::int32_t GameDatas::GetLevelSkillHero(HeroID heroID, std::int32_t skillIndex) {
  return SavePrefs::GetInt("LevelSkill" + Num(skillIndex) + "Hero" + ToString(heroID), 0, 0, kMaxLevel);
}
// The payload is the new level, not the hero or the skill; a listener has to know those from
// elsewhere.
void GameDatas::SetLevelSkillHero(HeroID heroID, std::int32_t skillIndex, std::int32_t value) {
  SavePrefs::SetInt("LevelSkill" + Num(skillIndex) + "Hero" + ToString(heroID), value);
  Post(EventID::HeroLevelSkillChanged, value);
}

// Each main hero has a team of its own under its own key. A member must be a hero whose name
// parses back and sit in a slot from 1 to 8; one that fails empties the whole team.
std::vector<HeroTeamStruct> GameDatas::GetHeroesTeam(HeroID main) {
  return GetList<HeroTeamStruct>("HeroesTeam" + ToString(main), kMaxTeam, 32, [](const HeroTeamStruct& m) {
    return m.heroID != HeroID::none && EnumParse(kHeroIDNames, ToString(m.heroID)) && m.slot >= 1 &&
           m.slot <= static_cast<int>(kMaxTeam);
  });
}
void GameDatas::SetHeroesTeam(HeroID main, const std::vector<HeroTeamStruct>& heroesTeam) {
  SavePrefs::SetString("HeroesTeam" + ToString(main), JsonParse::ToJson(heroesTeam));
  Post(EventID::HeroesTeamChanged);
}

// ---------------------------------------------------------------- drones, vehicles, items

DroneID GameDatas::droneSelected() {
  // No drone, or one of the drones; the placeholder of drones to come is no selection.
  return GetMember("DroneSelected", kDroneIDNames, DroneID::none, [](DroneID d) { return d != DroneID::comingSoon; });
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

std::int32_t GameDatas::GetLevelDrone(DroneID droneID) { return GetLevel("LevelDrone" + ToString(droneID)); }
void GameDatas::SetLevelDrone(DroneID droneID, std::int32_t value) {
  SavePrefs::SetInt("LevelDrone" + ToString(droneID), value);
  Post(EventID::DroneLevelChanged, droneID);
}

std::int32_t GameDatas::GetLevelVehicle(VehicleID vehicleID) {
  return GetLevel("LevelVehicle" + ToString(vehicleID));
}
void GameDatas::SetLevelVehicle(VehicleID vehicleID, std::int32_t value) {
  SavePrefs::SetInt("LevelVehicle" + ToString(vehicleID), value);
  Post(EventID::VehicleLevelChanged, vehicleID);
}

// An item with no entry counts as one held, not none. Running out is therefore seen only once a 0
// has been saved.
std::int32_t GameDatas::GetQuantityItem(ItemID itemID) { return GetCount("QuantityItem" + ToString(itemID), 1); }
void GameDatas::SetQuantityItem(ItemID itemID, std::int32_t value) {
  SavePrefs::SetInt("QuantityItem" + ToString(itemID), value);
  Post(EventID::QuantityItemChanged, itemID);
}

std::int32_t GameDatas::GetLevelItem(ItemID itemID) { return GetLevel("LevelItem" + ToString(itemID)); }
void GameDatas::SetLevelItem(ItemID itemID, std::int32_t value) {
  SavePrefs::SetInt("LevelItem" + ToString(itemID), value);
  Post(EventID::LevelItemChanged, itemID);
}

// ---------------------------------------------------------------- equipment

std::vector<std::string> GameDatas::GetEquipments(EquipmentID equipmentID) {
  // The 3 extra bytes are the two quotes and the comma around each identifier. The length is
  // checked in bytes, not characters.
  return GetList<std::string>("ListEquipment" + ToString(equipmentID), kMaxEquipments, kMaxEquipmentId + 3,
                              [](const std::string& id) { return !id.empty() && id.size() <= kMaxEquipmentId; });
}
// Replaces the whole list but leaves the rank, level and slot entries of dropped pieces in place.
// A piece added again with the same identifier gets them back.
void GameDatas::SetEquipments(EquipmentID equipmentID, const std::vector<std::string>& equipments) {
  SavePrefs::SetString("ListEquipment" + ToString(equipmentID), JsonParse::ToJson(equipments));
  Post(EventID::ListEquipmentChanged, equipmentID);
}

std::int32_t GameDatas::GetRankEquipment(EquipmentID equipmentID, const std::string& id) {
  return GetLevel("RankEquipment" + ToString(equipmentID) + id);
}
void GameDatas::SetRankEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t value) {
  SavePrefs::SetInt("RankEquipment" + ToString(equipmentID) + id, value);
  Post(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

std::int32_t GameDatas::GetLevelEquipment(EquipmentID equipmentID, const std::string& id) {
  return GetLevel("LevelEquipment" + ToString(equipmentID) + id);
}
void GameDatas::SetLevelEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t value) {
  SavePrefs::SetInt("LevelEquipment" + ToString(equipmentID) + id, value);
  Post(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

// -1 is both the default and the bottom of the range, so slots run from 0 to 99 and a refused
// value reads as not equipped.
std::int32_t GameDatas::GetUsedEquipment(EquipmentID equipmentID, const std::string& id) {
  return SavePrefs::GetInt("UsedEquipment" + ToString(equipmentID) + id, -1, -1, kMaxEquipmentSlot);
}
// Pass -1 to take the piece off. A piece already in that slot keeps its own entry, so the caller
// must clear it when swapping.
void GameDatas::SetUsedEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t slot) {
  SavePrefs::SetInt("UsedEquipment" + ToString(equipmentID) + id, slot);
  Post(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

// ---------------------------------------------------------------- dates

DateTime GameDatas::GetTimeSave(const std::string& key) {
  const std::string text = SavePrefs::GetString(key, "", 64);
  // SetTimeSave writes the zero date as empty text, so this is a normal result and is not logged.
  if (text.empty()) return DateTime::MinValue();
  const auto parsed = JsonParse::Json::parse(text, nullptr, false);
  // The saved form is a quoted JSON string. Malformed JSON and other JSON types give no date here,
  // just like text that FromIsoText refuses, and all are rejected together below.
  const auto date = parsed.is_string() ? DateTime::FromIsoText(parsed.get_ref<const std::string&>()) : std::nullopt;
  if (!date) SavePrefs::Reject(key, "is not a date");
  return date.value_or(DateTime::MinValue());
}
// Posts nothing itself; setters whose date has an event post it after this call returns.
void GameDatas::SetTimeSave(const std::string& key, const DateTime& value) {
  SavePrefs::SetString(key, value.IsZero() ? std::string() : JsonParse::ToJson(value));
}

// ---------------------------------------------------------------- offer boards

DateTime GameDatas::GetTimePopBoard(BoardID boardID) { return GetTimeSave("TimePopBoard" + ToString(boardID)); }
void GameDatas::SetTimePopBoard(BoardID boardID, const DateTime& value) {
  SetTimeSave("TimePopBoard" + ToString(boardID), value);
}
std::int32_t GameDatas::GetCountPopBoard(BoardID boardID) {
  return GetCount("CountPopBoard" + ToString(boardID));
}
void GameDatas::SetCountPopBoard(BoardID boardID, std::int32_t value) {
  SavePrefs::SetInt("CountPopBoard" + ToString(boardID), value);
  Post(EventID::CountPopBoardChanged);
}
bool GameDatas::IsActivateBoard(BoardID boardID) { return GetBool("ActivateBoard" + ToString(boardID), true); }
// Also switches the board off when `value` is false. A board with no entry counts as active.
void GameDatas::ActivateBoard(BoardID boardID, bool value) {
  SetBool("ActivateBoard" + ToString(boardID), value);
  Post(EventID::ActivateBoardChanged);
}
// 0 is a valid value here, which GetLevel would not let through.
std::int32_t GameDatas::droneSale() { return SavePrefs::GetInt("DroneSale", 0, 0, kMaxLevel); }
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
// The 1 at the end belongs to the saved key. Dropping it would make existing saves read as day 1.
std::int32_t GameDatas::dayClaimDailyGift() { return GetLevel("DayClaimDailyGift1"); }
void GameDatas::dayClaimDailyGift(std::int32_t value) {
  SavePrefs::SetInt("DayClaimDailyGift1", value);
}
std::int32_t GameDatas::indexAdsReward() { return GetLevel("IndexAdsReward"); }
void GameDatas::indexAdsReward(std::int32_t value) {
  SavePrefs::SetInt("IndexAdsReward", value);
  Post(EventID::IndexAdsRewardChanged);
}
DateTime GameDatas::timeAdsReward() { return GetTimeSave("TimeAdsReward"); }
void GameDatas::timeAdsReward(const DateTime& value) {
  SetTimeSave("TimeAdsReward", value);
}
std::int32_t GameDatas::adsRewardGoldStore() { return GetCount("AdsRewardGoldStore"); }
void GameDatas::adsRewardGoldStore(std::int32_t value) {
  SavePrefs::SetInt("AdsRewardGoldStore", value);
}
std::int32_t GameDatas::adsRewardGemStore() { return GetCount("AdsRewardGemStore"); }
void GameDatas::adsRewardGemStore(std::int32_t value) {
  SavePrefs::SetInt("AdsRewardGemStore", value);
}
DateTime GameDatas::timeLifeBoxReserve() { return GetTimeSave("TimeLifeBoxReserve"); }
void GameDatas::timeLifeBoxReserve(const DateTime& value) {
  SetTimeSave("TimeLifeBoxReserve", value);
}
std::int32_t GameDatas::levelRewardOvertime() {
  // The constant is also the limit for saved values: if it were lowered from 9 to 7, a saved 8
  // would read as level 1, not 7.
  return SavePrefs::GetInt("LevelRewardOvertime", 1, 1, levelMaxRewardsOvertime);
}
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
std::int32_t GameDatas::countWatchVideoShop() {
  // A saved count above the maximum reads as 0, not as the maximum.
  return SavePrefs::GetInt("CountWatchVideoShop", 0, 0, maxCountWatchVideoShop);
}
void GameDatas::countWatchVideoShop(std::int32_t value) {
  SavePrefs::SetInt("CountWatchVideoShop", value);
  Post(EventID::CountWatchVideoShopChanged);
}
DateTime GameDatas::TimeGetAdsChestNormal() { return GetTimeSave("TimeGetAdsChestNormal"); }
void GameDatas::TimeGetAdsChestNormal(const DateTime& value) {
  SetTimeSave("TimeGetAdsChestNormal", value);
  Post(EventID::TimeGetAdsChestNormal);
}
// The key itself begins with "Get", in the setter as well. Both must keep it to find existing
// entries.
bool GameDatas::GetOwnGemShopItem(GemShopID packID) { return GetBool("GetOwnGemShopItem" + ToString(packID), false); }
void GameDatas::SetOwnGemShopItem(GemShopID packID, bool value) {
  SetBool("GetOwnGemShopItem" + ToString(packID), value);
  Post(EventID::OwnGemShopItemChanged);
}
std::int32_t GameDatas::GetCountBuyGemShopItem(GemShopID packID) {
  return GetCount("GetCountBuyGemShopItem" + ToString(packID));
}
void GameDatas::SetCountBuyGemShopItem(GemShopID packID, std::int32_t value) {
  SavePrefs::SetInt("GetCountBuyGemShopItem" + ToString(packID), value);
  Post(EventID::CountBuyGemShopItemChanged);
}
// Reads as the zero date until one is saved. The setter overwrites without looking, so a caller
// must check for the zero date to keep the first one.
DateTime GameDatas::timeFirstOpen() { return GetTimeSave("TimeFirstOpen"); }
void GameDatas::timeFirstOpen(const DateTime& value) {
  SetTimeSave("TimeFirstOpen", value);
}

// ---------------------------------------------------------------- tutorials, consent, settings

bool GameDatas::IsClearTutorial(TutorialID tutorialID) { return GetBool("ClearTutorial" + ToString(tutorialID), false); }
// Works one way: this class has no call that marks a tutorial as not cleared.
void GameDatas::ClearTutorial(TutorialID tutorialID) { SetBool("ClearTutorial" + ToString(tutorialID), true); }
bool GameDatas::isPrivacyPolicy() { return GetBool("KeyPrivacyPolicy", false); }
void GameDatas::isPrivacyPolicy(bool value) {
  SetBool("KeyPrivacyPolicy", value);
}
// A stored 0 or 4 is out of range and reads as 3, the default.
std::int32_t GameDatas::Graphic() { return SavePrefs::GetInt("Graphic", 3, 1, 3); }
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
  // Calling an empty std::function would throw, hence the test. The source is asked on every call,
  // so a change in the number of stages shows at once.
  return source ? source() : 0;
}
// Replaces the source set before. Whatever the function refers to must stay alive until it is
// replaced or Reset is called.
void GameDatas::SetMaxMapSource(std::function<std::int32_t()> source) { MaxMapSource() = std::move(source); }

std::int32_t GameDatas::stars() {
  std::int32_t sum = 0;
  // Reads one entry per stage on every call, so keep the sum when it is needed repeatedly. Stages
  // beyond maxMap are left out even if they have saved stars.
  for (std::int32_t s = 1, n = maxMap(); s <= n; ++s) sum = engine::SatAdd(sum, GetStarStage(s));
  return sum;
}

// Stage 5 gives 4 / 5 + 1 = 1 and stage 6 gives 5 / 5 + 1 = 2. Stage 0 also gives 1, since the
// division rounds towards zero.
std::int32_t GameDatas::GetZoneOfStage(std::int32_t stage) { return engine::SatSub(stage, 1) / 5 + 1; }

std::int32_t GameDatas::GetStarRequire(std::int32_t zone) {
  // Total stars needed for zones 1 to 10, stored at zone - 1: zone 4 needs 32.
  static constexpr std::int32_t kRequire[10] = {0, 6, 15, 32, 50, 65, 80, 95, 110, 135};
  // Also keeps zone 0 and negative zones from indexing before the table.
  if (zone <= 1) return 0;
  if (zone <= 10) return kRequire[zone - 1];
  // Goes on from the table's last entry with 15 more stars a zone, so zone 12 needs 135 + 30 =
  // 165. The 135 must follow that entry if it changes.
  return engine::SatAdd(135, engine::SatMul(15, zone - 10));
}

// Depends on stars alone, not on claimed rewards. Before a stage source is installed the sum is 0,
// so only zone 1 counts as open.
bool GameDatas::IsZoneUnlocked(std::int32_t zone) { return stars() >= GetStarRequire(zone); }

// `level` is the level to be reached. To match the need in playerExp, pass the current level plus
// 1: a player at level 4 needs 200 x 5 = 1000.
std::int32_t GameDatas::GetPlayerExpForLevel(std::int32_t level) { return engine::SatMul(200, level); }

// Clears memory only; saved entries stay. maxMap returns 0 afterwards until a source is installed
// again.
void GameDatas::Reset() {
  remindUpgradeHero = false;
  MaxMapSource() = nullptr;
}

namespace {
// The constant is there for its initialiser, which registers Reset; its value is not read.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GameDatas", [] { GameDatas::Reset(); });
}  // namespace
