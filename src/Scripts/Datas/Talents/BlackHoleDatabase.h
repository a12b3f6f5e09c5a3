/*
 * Adds a shared damage ratio and impact time, plus per-level counts and ranges, to the talent
 * record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class BlackHoleDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0.0f;
  float timeImpact = 0.0f;
  std::vector<std::int32_t> countBlackHoles;
  std::vector<float> ranges;
};
