#pragma once
// The freeze gun.
#include "Scripts/Datas/Characters/VehicleRangeAttackData.h"

class VehicleFreezeData : public VehicleRangeAttackData {
 public:
  std::unique_ptr<VehicleData> Clone() const override { return std::make_unique<VehicleFreezeData>(*this); }
  void Read(ContentReader& reader) override;

  float timeFreeze = 0.0f;  // seconds a hit freezes its target
};
