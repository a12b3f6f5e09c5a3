/*
 * The shield vehicle's record class; its GetData override would hide the base's version without
 * arguments, so a using declaration brings that back.
 */
#pragma once
#include "Scripts/Datas/Characters/VehicleShieldData.h"
#include "Scripts/Datas/Characters/VehicleDatabase.h"

class VehicleShieldDatabase : public VehicleDatabase {
 public:
  // timeShield grows by 0.04 of its authored value a level.
  std::unique_ptr<VehicleData> GetData(std::int32_t level) const override;
  std::string GetDescribe(std::int32_t level) const override;
  using VehicleDatabase::GetData;

 protected:
  // Must match the type GetData casts to.
  std::unique_ptr<VehicleData> NewData() const override { return std::make_unique<VehicleShieldData>(); }
};
