/*
 * Adds one shared damage ratio and per-level mine counts and ranges.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class MinesDatabase : public TalentDatabase {
 public:
  std::vector<std::int32_t> countMines;
  float ratioDamage = 0.0f;
  std::vector<float> ranges;
};
