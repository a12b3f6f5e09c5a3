/*
 * Gives the machine gun its own type without new fields.
 */
#pragma once
// The machine gun.
#include "Scripts/Datas/Characters/VehicleRangeAttackData.h"

class VehicleMachineGunData : public VehicleRangeAttackData {
 public:
  // Keeps the class through a copy, which VehicleMachineGunDatabase's downcast needs.
  std::unique_ptr<VehicleData> Clone() const override { return std::make_unique<VehicleMachineGunData>(*this); }
  void Read(ContentReader& reader) override;
};
