/*
 * Adds one per-level list of time percentages to the talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class BracerDatabase : public TalentDatabase {
 public:
  std::vector<float> percentageTimeIncrease;
};
