#pragma once
// The burning vehicle.
#include "Scripts/Datas/Characters/VehicleData.h"

class VehicleBurnData : public VehicleData {
 public:
  std::unique_ptr<VehicleData> Clone() const override { return std::make_unique<VehicleBurnData>(*this); }
  void Read(ContentReader& reader) override;

  float timeBurn = 10.0f;  // seconds a burning area lasts
  float damageBurn = 10.0f;  // damage of the burning area
};
