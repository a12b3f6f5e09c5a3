#pragma once
// The record of one equipment kind, and the player's items of that kind.
// An item is the kind plus an identifier text (a decimal number from 1000000
// to 8999999, unique within the kind); its rank, level and slot are saved
// values of the player model.
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Datas/EquipmentID.h"
#include "Scripts/Datas/Equipments/EquipmentData.h"
#include "Scripts/Datas/Equipments/EquipmentProperty.h"

class ContentReader;

class EquipmentDatabase {
 public:
  virtual ~EquipmentDatabase() = default;

  EquipmentID equipmentID = EquipmentID::none;
  std::string equipmentName;  // shown as written, not localised
  std::string icon;           // sprite
  EquipmentData data;         // bonuses at rank 1, level 1

  // ---- the owned items
  std::vector<std::string> GetEquipments() const;
  void SetEquipments(const std::vector<std::string>& list) const;
  // A fresh identifier, not in the owned list.
  std::string GetNewId() const;
  // A new item at `rank` and level 1, not equipped; returns its identifier.
  std::string CreateEquipment(std::int32_t rank) const;
  void AddEquipment(const std::string& id) const;
  // Takes the first entry equal to `id` off the list and deletes the item's
  // saved rank, level and slot, so that a later item drawn with the same
  // identifier starts fresh.
  void RemoveEquipment(const std::string& id) const;
  // Deletes an item's saved rank, level and slot (its id is off the list or leaving it).
  void ForgetEquipment(const std::string& id) const;
  EquipmentProperty GetEquipmentProperty(const std::string& id) const;
  // Saves rank, then level; the slot is UseEquipment's.
  void SetEquipmentProperty(const std::string& id, const EquipmentProperty& property) const;
  // -1 takes the item off.
  void UseEquipment(const std::string& id, std::int32_t slot) const;
  void UpgradeLevelEquipment(const std::string& id) const;
  void UpgradeRankEquipment(const std::string& id) const;

  // ---- rules and prices
  std::int32_t GetLevelMax(const std::string& id) const;
  static std::int32_t GetLevelMax(std::int32_t rank) { return 5 * rank; }
  bool IsMaxLevel(const std::string& id) const;
  bool IsMaxRank(const std::string& id) const;
  // Gems to raise an item to `level`.
  static std::int32_t GetpriceUpgrade(std::int32_t level) { return 25 * level; }
  // The bonuses of an item: each base value x (1 + 0.2 (rank - 1)) x (1 + 0.02 (level - 1)).
  EquipmentData GetData(const EquipmentProperty& property) const;
  static float GetValue(float source, std::int32_t rank, std::int32_t level);
  // One line per bonus above 0; with showNext each line ends with the gain of the next level.
  virtual std::string GetDescribes(const EquipmentProperty& property, bool showNext) const;

  void Read(ContentReader& reader);
};
