/*
 * Adds one shared damage ratio and per-level ranges and lightning counts.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class LightningDatabase : public TalentDatabase {
 public:
  float ratioDamage = 0.0f;
  std::vector<float> ranges;
  std::vector<std::int32_t> countLightnings;
};
