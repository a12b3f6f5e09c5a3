/*
 * Adds one list, the damage ratio per level, to a talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class EnergyBlockDatabase : public TalentDatabase {
 public:
  std::vector<float> ratioDamages;
};
