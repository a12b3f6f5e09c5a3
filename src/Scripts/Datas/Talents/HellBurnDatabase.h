/*
 * Adds per-level damage ratios and sizes to a talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class HellBurnDatabase : public TalentDatabase {
 public:
  std::vector<float> ratioDamages;
  std::vector<float> sizes;
};
