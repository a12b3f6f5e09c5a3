#pragma once
#include "Scripts/Datas/Characters/DroneData.h"

class SattData : public DroneData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<SattData>(*this); }
  void Read(ContentReader& reader) override;

  float timeSkill = 0.0f;  // duration of the skill
  float damageSkill = 0.0f;  // damage of the skill
};
