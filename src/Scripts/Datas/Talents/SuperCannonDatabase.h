/*
 * Adds one shared damage ratio and per-level ranges and rocket counts.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class SuperCannonDatabase : public TalentDatabase {
 public:
  std::vector<float> ranges;
  float ratioDamage = 0.0f;
  std::vector<std::int32_t> countRockets;
};
