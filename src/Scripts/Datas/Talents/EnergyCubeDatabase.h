/*
 * Adds whole-number reload reduction percentages, one per level, to a record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class EnergyCubeDatabase : public TalentDatabase {
 public:
  std::vector<std::int32_t> percentageReduceReloads;
};
