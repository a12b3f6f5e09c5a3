#pragma once
#include "Scripts/Datas/Characters/DroneData.h"

class ZitaData : public DroneData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<ZitaData>(*this); }
  void Read(ContentReader& reader) override;

  std::int32_t countSpread = 8;  // shots an attack spreads into
  float timeSkill = 0.0f;  // duration of the skill
};
