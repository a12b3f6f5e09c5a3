#pragma once
#include "Scripts/Datas/Characters/DroneData.h"

class CoronData : public DroneData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<CoronData>(*this); }
  void Read(ContentReader& reader) override;

  float timeSkill = 0.0f;  // duration of the skill's healing
  float damageHeal = 0.0f;  // health the skill restores
};
