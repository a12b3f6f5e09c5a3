#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class EarthquakeDatabase : public TalentDatabase {
 public:
  std::vector<float> ranges;
  std::vector<std::int32_t> counts;
  std::vector<float> ratioDamages;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
