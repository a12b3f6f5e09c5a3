/*
 * Adds one heal ratio, shared by the levels and zero until read.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class HealDatabase : public TalentDatabase {
 public:
  float ratioHealWithMaxHp = 0.0f;
};
