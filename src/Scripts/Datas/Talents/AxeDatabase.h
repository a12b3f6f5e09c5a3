#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class AxeDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0.0f;
  std::vector<std::int32_t> countAxes;
  std::vector<float> sizeAxes;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
