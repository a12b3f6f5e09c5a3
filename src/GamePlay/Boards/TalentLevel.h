#pragma once
// A talent won on the wheel with the level it reached (1 for a consumable).
#include "Scripts/Datas/TalentID.h"

struct TalentLevel {
  TalentID talentID = TalentID::magnetic;
  int level = 1;
};
