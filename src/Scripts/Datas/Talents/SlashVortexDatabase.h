/*
 * Adds load times and damage ratios per level to a record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class SlashVortexDatabase : public TalentDatabase {
 public:
  std::vector<float> timeLoads;
  std::vector<float> ratioDamages;
};
