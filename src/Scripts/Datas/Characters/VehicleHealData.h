#pragma once
// The healing vehicle.
#include "Scripts/Datas/Characters/VehicleAutoData.h"

class VehicleHealData : public VehicleAutoData {
 public:
  std::unique_ptr<VehicleData> Clone() const override { return std::make_unique<VehicleHealData>(*this); }
  void Read(ContentReader& reader) override;

  float percentageHeal = 0.0f;  // share of health restored per action, in percent
};
