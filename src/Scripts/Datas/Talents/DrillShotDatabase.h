/*
 * Adds per-level damage ratios, shot counts and sizes to a talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class DrillShotDatabase : public TalentDatabase {
 public:
  std::vector<float> ratioDamages;
  std::vector<std::int32_t> countDrillShots;
  std::vector<float> sizes;
};
