#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class SuperCannonDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0.0f;
  std::vector<float> ranges;
  std::vector<std::int32_t> countRockets;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
