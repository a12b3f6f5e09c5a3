/*
 * Pairs the event bus's ids with their names. ToString uses an id's value as an index into the
 * name table, so the enumeration and the table must list the same members in the same order.
 * EventDispatcher sizes its listener array from the table too, so an id beyond the table's end can
 * be neither subscribed to nor posted.
 */
#pragma once
// The ids of the event bus. The values are fixed: 0 to 37 in this order.
#include <array>
#include <string>
#include <string_view>

// Values run from 0 without gaps because they serve as array indexes. A new id would take 38 at
// the end, with its name appended below and the table's size raised to 39.
enum class EventID : int {
  None = 0,
  TalentChanged = 1,
  SpeedGameChanged = 2,
  GraphicChanged = 3,
  HeroUnlocked = 4,
  HeroLevelChanged = 5,
  HeroUsedChanged = 6,
  GoldChanged = 7,
  GemChanged = 8,
  HeroLevelSkillChanged = 9,
  PlayerChanged = 10,
  AdsChanged = 11,
  UIGamePlayAnchorChanged = 12,
  TimeTargetDailyGiftChanged = 13,
  RemoveAdsChanged = 14,
  QuestItemChanged = 15,
  HeroShowingChanged = 16,
  ActivateBoardChanged = 17,
  DroneUnlocked = 18,
  DroneLevelChanged = 19,
  DroneUsedChanged = 20,
  CountPopBoardChanged = 21,
  ServiceChanged = 22,
  NationalChanged = 23,
  VehicleLevelChanged = 24,
  EquipmentChanged = 25,
  ListEquipmentChanged = 26,
  EquipmentMergeChanged = 27,
  ZoneRewardClaimed = 28,
  TimeGetAdsChestNormal = 29,
  OwnGemShopItemChanged = 30,
  IndexAdsRewardChanged = 31,
  HeroesTeamChanged = 32,
  CountBuyGemShopItemChanged = 33,
  LevelRewardOvertimeChanged = 34,
  CountWatchVideoShopChanged = 35,
  QuantityItemChanged = 36,
  LevelItemChanged = 37,
};

// Position equals value: index 4 is HeroUnlocked. Too many names fail to compile, but too few
// would compile and leave empty names at the end.
inline constexpr std::array<std::string_view, 38> kEventIDNames = {
      "None",
      "TalentChanged",
      "SpeedGameChanged",
      "GraphicChanged",
      "HeroUnlocked",
      "HeroLevelChanged",
      "HeroUsedChanged",
      "GoldChanged",
      "GemChanged",
      "HeroLevelSkillChanged",
      "PlayerChanged",
      "AdsChanged",
      "UIGamePlayAnchorChanged",
      "TimeTargetDailyGiftChanged",
      "RemoveAdsChanged",
      "QuestItemChanged",
      "HeroShowingChanged",
      "ActivateBoardChanged",
      "DroneUnlocked",
      "DroneLevelChanged",
      "DroneUsedChanged",
      "CountPopBoardChanged",
      "ServiceChanged",
      "NationalChanged",
      "VehicleLevelChanged",
      "EquipmentChanged",
      "ListEquipmentChanged",
      "EquipmentMergeChanged",
      "ZoneRewardClaimed",
      "TimeGetAdsChestNormal",
      "OwnGemShopItemChanged",
      "IndexAdsRewardChanged",
      "HeroesTeamChanged",
      "CountBuyGemShopItemChanged",
      "LevelRewardOvertimeChanged",
      "CountWatchVideoShopChanged",
      "QuantityItemChanged",
      "LevelItemChanged",
};

// The member name; the number for a value outside the enumeration.
inline std::string ToString(EventID id) {
  const auto i = static_cast<int>(id);
  // The sign is tested before the cast; -1 gives "-1" and 38 gives "38".
  if (i >= 0 && static_cast<std::size_t>(i) < kEventIDNames.size()) return std::string(kEventIDNames[static_cast<std::size_t>(i)]);
  return std::to_string(i);
}
