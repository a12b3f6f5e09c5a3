/*
 * Adds one shared damage ratio and two per-level lists to the talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class AxeDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0.0f;
  std::vector<std::int32_t> countAxes;
  std::vector<float> sizeAxes;
};
