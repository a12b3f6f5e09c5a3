#pragma once
// The shield vehicle.
#include "Scripts/Datas/Characters/VehicleAutoData.h"

class VehicleShieldData : public VehicleAutoData {
 public:
  std::unique_ptr<VehicleData> Clone() const override { return std::make_unique<VehicleShieldData>(*this); }
  void Read(ContentReader& reader) override;

  float timeShield = 0.0f;  // seconds of each shield
};
