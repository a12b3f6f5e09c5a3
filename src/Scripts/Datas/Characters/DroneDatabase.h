#pragma once
// The record of one drone (or of the coming-soon placeholder): templates,
// icons, unlock prices and statistics at level 1, and what the saved drone
// level makes of them. Levels stop at 60: a higher saved level reads 60.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Datas/Characters/DroneData.h"
#include "Scripts/Datas/DroneID.h"
#include "Scripts/SavePrefs/Variables/CodeInt.h"

class ContentReader;

class DroneDatabase {
 public:
  virtual ~DroneDatabase() = default;
  // The record class of a drone with its statistics class in `data`; null for none.
  static std::unique_ptr<DroneDatabase> Create(DroneID droneID);

  DroneID droneID = DroneID::none;
  std::string droneName;  // shown as written, not localised
  std::string source;     // template: the drone actor
  std::string icon;       // sprites
  std::string largeImage;
  std::string iconSkill;
  std::unique_ptr<BaseData> data;
  CodeInt priceUnlock;  // gems
  std::string productID;
  std::int32_t order = 0;

  static constexpr std::int32_t levelMax = 60;
  std::int32_t level() const;
  void level(std::int32_t value) const;
  bool isMaxLevel() const { return level() >= levelMax; }
  bool unlocked() const;
  void Unlock() const;
  bool used() const;
  bool commingSoon() const { return droneID == DroneID::comingSoon; }

  // Gold price of the next level.
  virtual std::int32_t priceUpgrade() const = 0;
  // The text of "name_skill_drone_{0}".
  std::string nameSkill() const;
  // The text of "describe_skill_drone_{0}"; the drone classes insert their values.
  virtual std::string describeSkill() const;
  // A copy of the statistics at the current level; the base returns `data` unchanged.
  virtual std::unique_ptr<DroneData> GetData() const;

  void Read(ContentReader& reader);

 protected:
  using PriceTable = std::array<std::int32_t, 10>;
  static constexpr PriceTable kPriceTableA = {1000, 1200, 1500, 1800, 2200, 2700, 3300, 4000, 4800, 5800};
  static constexpr PriceTable kPriceTableB = {2000, 2400, 2900, 3500, 4200, 5100, 6200, 7500, 9000, 10800};
  static constexpr PriceTable kPriceTableC = {1500, 1800, 2200, 2700, 3300, 4000, 4800, 5800, 7000, 8400};
  std::int32_t PriceOf(const PriceTable& table) const;
  std::string SkillText() const;
  // 1 + step x (level - 1), in single precision.
  float LevelFactor(float step) const;
  // The base statistics with the damage raised by 2 % a level.
  std::unique_ptr<DroneData> LevelledData() const;
  virtual std::unique_ptr<BaseData> NewData() const { return std::make_unique<DroneData>(); }
};
