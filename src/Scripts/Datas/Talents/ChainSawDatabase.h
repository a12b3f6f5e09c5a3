/*
 * Per-level slash counts, sizes and ranges for one talent record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class ChainSawDatabase : public TalentDatabase {
 public:
  std::vector<std::int32_t> countSlashs;
  std::vector<float> sizes;
  std::vector<float> ranges;
};
