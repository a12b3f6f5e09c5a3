/*
 * Adds one shared laser count and per-level ratios, ranges and sizes.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class LaserVortexDatabase : public TalentDatabase {
 public:
  std::int32_t countLaser = 0;
  std::vector<float> ratioDamages;
  std::vector<float> ranges;
  std::vector<float> sizes;
};
