#pragma once
#include "Scripts/Datas/Characters/DroneData.h"

class TornadoData : public DroneData {
 public:
  std::unique_ptr<BaseData> Clone() const override { return std::make_unique<TornadoData>(*this); }
  void Read(ContentReader& reader) override;

  float damageSkill = 0.0f;  // damage of the skill
  std::int32_t countTornadoSkill = 0;  // tornadoes the skill creates
};
