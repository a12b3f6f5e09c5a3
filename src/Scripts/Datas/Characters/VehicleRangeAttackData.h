#pragma once
// Values of a vehicle that attacks targets in range.
#include "Scripts/Datas/Characters/VehicleData.h"

class VehicleRangeAttackData : public VehicleData {
 public:
  std::unique_ptr<VehicleData> Clone() const override { return std::make_unique<VehicleRangeAttackData>(*this); }
  void Read(ContentReader& reader) override;

  float damage = 0.0f;  // damage of one attack
  float range = 0.0f;  // attack range
  float timeAttack = 0.0f;  // seconds between attacks
};
