/*
 * Adds per-level damage ratios, sizes and laser counts to a record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class LaserDatabase : public TalentDatabase {
 public:
  std::vector<float> ratioDamages, sizes;
  std::vector<std::int32_t> countLaser;
};
