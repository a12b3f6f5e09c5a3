/*
 * Adds one list, the range per level, to a talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class MagnetDatabase : public TalentDatabase {
 public:
  std::vector<float> ranges;
};
