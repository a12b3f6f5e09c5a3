#pragma once
// Values of a vehicle that acts without a target.
#include "Scripts/Datas/Characters/VehicleData.h"

class VehicleAutoData : public VehicleData {
 public:
  std::unique_ptr<VehicleData> Clone() const override { return std::make_unique<VehicleAutoData>(*this); }
  void Read(ContentReader& reader) override;

  float timeAttack = 0.0f;  // seconds between two actions
};
