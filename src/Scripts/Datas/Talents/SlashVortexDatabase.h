#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class SlashVortexDatabase : public TalentDatabase {
 public:
  std::vector<float> timeLoads;
  std::vector<float> ratioDamages;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
