#pragma once
#include "Scripts/Datas/Characters/DroneData.h"

class BlumData : public DroneData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<BlumData>(*this); }
  void Read(ContentReader& reader) override;

  float timeSkill = 0.0f;  // duration of the skill
  float rangeSkill = 0.0f;  // reach of the skill
};
