/*
 * Adds one list, the damage ratio per level, to a record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class PenetratingDatabase : public TalentDatabase {
 public:
  std::vector<float> ratioDamages;
};
