#pragma once
#include "Scripts/Datas/Characters/DroneData.h"

class ZaggData : public DroneData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<ZaggData>(*this); }
  void Read(ContentReader& reader) override;

  float damageSkill = 0.0f;  // damage of the skill
  float rangeSkill = 0.0f;  // reach of the skill
};
