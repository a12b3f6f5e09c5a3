/*
 * Adds per-level rocket counts, damage ratios and sizes to a record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class RocketDatabase : public TalentDatabase {
 public:
  std::vector<std::int32_t> countRockets;
  std::vector<float> ratioDamages, sizes;
};
