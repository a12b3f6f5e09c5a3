/*
 * Adds one shared damage ratio and per-level ranges to a record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class MagneticDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0.0f;
  std::vector<float> ranges;
};
