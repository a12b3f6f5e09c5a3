/*
 * Adds one per-level list of bullet counts to the talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class CannonDatabase : public TalentDatabase {
 public:
  std::vector<std::int32_t> countBullets;
};
