#pragma once
#include "Scripts/Datas/Characters/DroneData.h"

class FronzyData : public DroneData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<FronzyData>(*this); }
  void Read(ContentReader& reader) override;

  float timeFreeze = 0.0f;  // seconds an attack freezes its target
  float timeFreezeSkill = 0.0f;  // seconds the skill freezes
  float rangeFreezeSkill = 0.0f;  // reach of the skill's freeze
  float damageSkill = 0.0f;  // damage of the skill
};
