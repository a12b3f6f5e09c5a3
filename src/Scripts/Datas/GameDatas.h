#pragma once
// The saved player model: one get/set pair per saved value. Every read goes to
// the preference store (SavePrefs), every write saves at once and most post
// their event on the bus, so open screens refresh.
//
// Keys embed enumeration member names and numbers: "LevelHero{0}" for raphen
// is LevelHeroraphen, "LevelSkill{1}Hero{0}" for megan's skill 2 is
// LevelSkill2Heromegan, "StarStage{0}" for stage 12 is StarStage12. They are
// saved data and must never change. Numbers and booleans (1 and 0; only 1
// reads true) are encoded entries; texts, lists and dates are plain entries.
//
// Every getter checks what it reads (SavePrefs' checked reads): numbers in
// their range, selections naming a member, lists within their size, dates that
// are dates. Anything else reads as the default, logged once per key.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <engine/math/Saturate.h>

#include "Scripts/Datas/BoardID.h"
#include "Scripts/Datas/CountryCode.h"
#include "Scripts/Datas/DroneID.h"
#include "Scripts/Datas/EquipmentID.h"
#include "Scripts/Datas/GemShopID.h"
#include "Scripts/Datas/HeroID.h"
#include "Scripts/Datas/HeroTeamStruct.h"
#include "Scripts/Datas/ItemID.h"
#include "Scripts/Datas/TutorialID.h"
#include "Scripts/Datas/VehicleID.h"
#include "Scripts/Others/DateTime.h"

// The payload of EquipmentChanged: the kind and the piece's identifier.
using EquipmentKey = std::pair<EquipmentID, std::string>;

class GameDatas {
 public:
  // ---- player and wallet
  // Default: the signed-in user's name (ServiceManager::GetUser).
  static std::string playerName();
  static void playerName(const std::string& value);  // posts PlayerChanged (the name)
  static CountryCode national();
  static void national(CountryCode value);  // posts NationalChanged
  static std::int32_t Gold();
  static void Gold(std::int32_t value);  // posts GoldChanged (the balance)
  // A rise adds to QuestValue::countEarnCrystalQuest, a fall to
  // countUseCrystal, before GemChanged (the balance) is posted.
  static std::int32_t Gem();
  static void Gem(std::int32_t value);
  static std::int32_t playerLevel();
  static void playerLevel(std::int32_t value);  // posts PlayerChanged (the level)
  // Levels up while the experience exceeds the next level's need (200 x (level + 1),
  // growing by 200 a level), then saves the rest and posts PlayerChanged (the rest).
  static std::int32_t playerExp();
  static void playerExp(std::int32_t value);
  static std::int32_t CountReborn();
  static void CountReborn(std::int32_t value);

  // ---- reached stage, stars and zones
  // Default 1; maxMap with the test switch openMap.
  static std::int32_t StageCurrent();
  static void StageCurrent(std::int32_t value);
  // Default 0; 3 with openMap.
  static std::int32_t GetStarStage(std::int32_t stage);
  static void SetStarStage(std::int32_t stage, std::int32_t value);
  // Zone 1 is always claimed.
  static bool ClaimedZone(std::int32_t zone);
  static void ClaimZone(std::int32_t zone);  // posts ZoneRewardClaimed

  // ---- heroes
  static HeroID heroSelected();
  static void heroSelected(HeroID value);  // posts HeroUsedChanged
  static bool IsUnlockedHero(HeroID heroID);
  static void UnlockHero(HeroID heroID);  // posts HeroUnlocked (the hero)
  static std::int32_t GetLevelHero(HeroID heroID);
  static void SetLevelHero(HeroID heroID, std::int32_t value);  // posts HeroLevelChanged (the hero)
  static std::int32_t GetRankHero(HeroID heroID);
  static void SetRankHero(HeroID heroID, std::int32_t value);  // posts HeroLevelChanged (the hero)
  static std::int32_t GetLevelSkillHero(HeroID heroID, std::int32_t skillIndex);
  // posts HeroLevelSkillChanged (the new level)
  static void SetLevelSkillHero(HeroID heroID, std::int32_t skillIndex, std::int32_t value);
  static std::vector<HeroTeamStruct> GetHeroesTeam(HeroID main);
  static void SetHeroesTeam(HeroID main, const std::vector<HeroTeamStruct>& heroesTeam);  // posts HeroesTeamChanged

  // ---- drones, vehicles, support items
  static DroneID droneSelected();
  static void droneSelected(DroneID value);  // posts DroneUsedChanged
  static bool IsUnlockedDrone(DroneID droneID);
  static void UnlockDrone(DroneID droneID);  // posts DroneUnlocked (the drone)
  static std::int32_t GetLevelDrone(DroneID droneID);
  static void SetLevelDrone(DroneID droneID, std::int32_t value);  // posts DroneLevelChanged (the drone)
  static std::int32_t GetLevelVehicle(VehicleID vehicleID);
  static void SetLevelVehicle(VehicleID vehicleID, std::int32_t value);  // posts VehicleLevelChanged (the vehicle)
  static std::int32_t GetQuantityItem(ItemID itemID);
  static void SetQuantityItem(ItemID itemID, std::int32_t value);  // posts QuantityItemChanged (the item)
  static std::int32_t GetLevelItem(ItemID itemID);
  static void SetLevelItem(ItemID itemID, std::int32_t value);  // posts LevelItemChanged (the item)

  // ---- equipment: the owned pieces of a kind by their identifiers
  static std::vector<std::string> GetEquipments(EquipmentID equipmentID);
  // posts ListEquipmentChanged (the kind)
  static void SetEquipments(EquipmentID equipmentID, const std::vector<std::string>& equipments);
  // The setters post EquipmentChanged (an EquipmentKey).
  static std::int32_t GetRankEquipment(EquipmentID equipmentID, const std::string& id);
  static void SetRankEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t value);
  static std::int32_t GetLevelEquipment(EquipmentID equipmentID, const std::string& id);
  static void SetLevelEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t value);
  // The slot the piece is equipped in; -1 when not equipped.
  static std::int32_t GetUsedEquipment(EquipmentID equipmentID, const std::string& id);
  static void SetUsedEquipment(EquipmentID equipmentID, const std::string& id, std::int32_t slot);

  // ---- dates: plain entries holding the date's JSON text; the zero date is
  // an empty entry, and a missing, empty or unreadable entry reads as it.
  static DateTime GetTimeSave(const std::string& key);
  static void SetTimeSave(const std::string& key, const DateTime& value);

  // ---- offer boards
  static DateTime GetTimePopBoard(BoardID boardID);
  static void SetTimePopBoard(BoardID boardID, const DateTime& value);
  static std::int32_t GetCountPopBoard(BoardID boardID);
  static void SetCountPopBoard(BoardID boardID, std::int32_t value);  // posts CountPopBoardChanged
  static bool IsActivateBoard(BoardID boardID);  // default true
  static void ActivateBoard(BoardID boardID, bool value);  // posts ActivateBoardChanged
  static std::int32_t droneSale();
  static void droneSale(std::int32_t value);
  static DateTime timeChangeDroneSale();
  static void timeChangeDroneSale(const DateTime& value);
  static bool RemoveAdsForever();
  static void RemoveAdsForever(bool value);  // posts RemoveAdsChanged
  static DateTime timePopRemoveAds();
  static void timePopRemoveAds(const DateTime& value);

  // ---- rewards and timers
  static DateTime timeTargetDailyGift();
  static void timeTargetDailyGift(const DateTime& value);  // posts TimeTargetDailyGiftChanged
  static std::int32_t dayClaimDailyGift();  // default 1
  static void dayClaimDailyGift(std::int32_t value);
  static std::int32_t indexAdsReward();  // default 1
  static void indexAdsReward(std::int32_t value);  // posts IndexAdsRewardChanged
  static DateTime timeAdsReward();
  static void timeAdsReward(const DateTime& value);
  static std::int32_t adsRewardGoldStore();
  static void adsRewardGoldStore(std::int32_t value);
  static std::int32_t adsRewardGemStore();
  static void adsRewardGemStore(std::int32_t value);
  static DateTime timeLifeBoxReserve();
  static void timeLifeBoxReserve(const DateTime& value);
  // The idle-reward level, 1 to levelMaxRewardsOvertime; default 1.
  static std::int32_t levelRewardOvertime();
  static void levelRewardOvertime(std::int32_t value);  // posts LevelRewardOvertimeChanged
  static DateTime timeRewardOvertime();
  static void timeRewardOvertime(const DateTime& value);
  static DateTime timeShopVideo();
  static void timeShopVideo(const DateTime& value);
  static std::int32_t countWatchVideoShop();
  static void countWatchVideoShop(std::int32_t value);  // posts CountWatchVideoShopChanged
  static DateTime TimeGetAdsChestNormal();
  static void TimeGetAdsChestNormal(const DateTime& value);  // posts EventID::TimeGetAdsChestNormal
  static bool GetOwnGemShopItem(GemShopID packID);
  static void SetOwnGemShopItem(GemShopID packID, bool value);  // posts OwnGemShopItemChanged
  static std::int32_t GetCountBuyGemShopItem(GemShopID packID);
  static void SetCountBuyGemShopItem(GemShopID packID, std::int32_t value);  // posts CountBuyGemShopItemChanged
  // The first start of the app.
  static DateTime timeFirstOpen();
  static void timeFirstOpen(const DateTime& value);
  // The hours of idle reward a level holds.
  static std::int32_t GetTimeMaxRewardsOvertime(std::int32_t level) { return engine::SatAdd(level, 1); }

  // ---- tutorials and consent
  static bool IsClearTutorial(TutorialID tutorialID);
  static void ClearTutorial(TutorialID tutorialID);
  static bool isPrivacyPolicy();
  static void isPrivacyPolicy(bool value);

  // ---- the player's settings
  static std::int32_t Graphic();  // 1, 2 or 3; default 3
  static void Graphic(std::int32_t value);  // posts GraphicChanged (the level)
  static bool IsVibration();  // default true
  static void IsVibration(bool value);
  static bool IsScreenVibration();  // default true
  static void IsScreenVibration(bool value);
  static bool IsVoice();  // default true
  static void IsVoice(bool value);
  static bool uiGamePlayAnchorLeft();
  static void uiGamePlayAnchorLeft(bool value);  // posts UIGamePlayAnchorChanged

  // ---- fixed values, read by the menu
  static constexpr std::int32_t stagePopBeginer = 3;
  static constexpr std::int32_t stageActivateArena = 1;
  static constexpr std::int32_t stageActivateTournament = 6;
  static constexpr std::int32_t stagePopRemoveAds = 4;
  static constexpr std::int32_t levelMaxRewardsOvertime = 9;
  static constexpr std::int32_t maxCountWatchVideoShop = 5;
  // Set when a normal stage ends: true after a defeat, false after a victory.
  static inline bool remindUpgradeHero = false;

  // ---- derived
  // The number of stages: the map records of the content registry, read
  // through the source it installs (0 until then).
  static std::int32_t maxMap();
  static void SetMaxMapSource(std::function<std::int32_t()> source);
  // The stars of stages 1 to maxMap.
  static std::int32_t stars();
  // Five stages a zone.
  static std::int32_t GetZoneOfStage(std::int32_t stage);
  static std::int32_t GetStarRequire(std::int32_t zone);
  static bool IsZoneUnlocked(std::int32_t zone);
  static std::int32_t GetPlayerExpForLevel(std::int32_t level);

  // Back to the state of a fresh start (remindUpgradeHero, the maxMap source), for tests.
  static void Reset();
};
