/*
 * Gives the lightning vehicle its own type without new fields.
 */
#pragma once
// The lightning vehicle.
#include "Scripts/Datas/Characters/VehicleRangeAttackData.h"

class VehicleLightningData : public VehicleRangeAttackData {
 public:
  // Overridden so that a copy keeps this class.
  std::unique_ptr<VehicleData> Clone() const override { return std::make_unique<VehicleLightningData>(*this); }
  void Read(ContentReader& reader) override;
};
