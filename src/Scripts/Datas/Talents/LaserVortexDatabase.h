#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class LaserVortexDatabase : public TalentDatabase {
 public:
  std::int32_t countLaser = 0;
  std::vector<float> ratioDamages;
  std::vector<float> ranges;
  std::vector<float> sizes;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
