/*
 * Binds the drone database to ZitaData: NewData makes the blank record, and GetData adds the level
 * scaling that describeSkill prints.
 */
#pragma once
#include "Scripts/Datas/Characters/ZitaData.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"

class ZitaDatabase : public DroneDatabase {
 public:
  std::int32_t priceUpgrade() const override { return PriceOf(kPriceTableA); }
  std::string describeSkill() const override;
  std::unique_ptr<DroneData> GetData() const override;

 protected:
  std::unique_ptr<BaseData> NewData() const override { return std::make_unique<ZitaData>(); }
};
