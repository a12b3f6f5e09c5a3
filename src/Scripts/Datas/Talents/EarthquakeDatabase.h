/*
 * Adds per-level ranges, damage ratios and counts to a talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class EarthquakeDatabase : public TalentDatabase {
 public:
  std::vector<float> ranges;
  std::vector<float> ratioDamages;
  std::vector<std::int32_t> counts;
};
