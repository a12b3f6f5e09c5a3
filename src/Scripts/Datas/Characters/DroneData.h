#pragma once
// A drone's statistics; each drone has its own subclass with its skill values.
#include <cstdint>

#include "Scripts/Datas/Characters/BaseData.h"

class DroneData : public BaseData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<DroneData>(*this); }
  void Read(ContentReader& reader) override;

  float timeAttack = 0.0f;  // seconds between two attacks
  float range = 0.0f;       // attack range
  std::int32_t maxSkill = 0;
  float timeLoadSkill = 0.0f;  // seconds to reload one skill charge
};
