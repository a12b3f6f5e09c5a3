#pragma once
// The record of one vehicle kind: its template, picture and values at level 1,
// and what the saved vehicle level makes of them (values, gem price of the
// next level, description).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Datas/Characters/VehicleData.h"
#include "Scripts/Datas/VehicleID.h"

class ContentReader;
namespace engine {
struct Template;
}

class VehicleDatabase {
 public:
  virtual ~VehicleDatabase() = default;
  // The record class of a kind with its values class in `data`; null for none.
  static std::unique_ptr<VehicleDatabase> Create(VehicleID vehicleID);

  VehicleID vehicleID = VehicleID::none;
  std::string largeImage;  // sprite
  std::string source;      // template: the vehicle actor, carrying a Vehicle_Data
  std::unique_ptr<VehicleData> data;
  bool comingSoon = false;
  std::int32_t levelMax = 60;

  std::int32_t level() const;  // no clamp
  void level(std::int32_t value) const;
  bool isMaxLevel() const { return level() >= levelMax; }
  // Gems to reach the next level.
  std::int32_t priceUpgrade() const { return 30 * level() + 60; }
  // Gems to reach `level` (priceUpgrade at level - 1).
  static std::int32_t GetPriceUpgrade(std::int32_t level) { return 30 * level + 30; }
  std::unique_ptr<VehicleData> GetData() const { return GetData(level()); }
  // A copy of `data` scaled to `level`; the base copies it unchanged.
  virtual std::unique_ptr<VehicleData> GetData(std::int32_t level) const;
  std::string describe() const { return GetDescribe(level()); }
  // The text of "describe_vehicle_{0}"; the kinds insert their values at `level`.
  virtual std::string GetDescribe(std::int32_t level) const;

  // Points the template's Vehicle_Data at this record (see GetDatabaseOfTemplate)
  // and returns the template; null while the template is not registered.
  const engine::Template* GetSource() const;
  // The record that GetSource last bound to the template of that name, for the
  // template's Vehicle_Data to read when it is built; null when none was bound.
  static const VehicleDatabase* GetDatabaseOfTemplate(std::string_view templateName);
  // Forgets every binding (tests, and when the registry is replaced).
  static void ClearTemplateBindings();

  void Read(ContentReader& reader);

 protected:
  // 1 + step x (level - 1), in single precision.
  static float LevelFactor(std::int32_t level, float step) { return 1.0f + step * static_cast<float>(level - 1); }
  std::string DescribeText() const;
  virtual std::unique_ptr<VehicleData> NewData() const { return std::make_unique<VehicleData>(); }
};
