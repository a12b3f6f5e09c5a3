/*
 * Extends the talent record with a list of damage ratios and a list of counts.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class AutobotAttackDatabase : public TalentDatabase {
 public:
  std::vector<float> ratioDamages;
  std::vector<std::int32_t> counts;
};
