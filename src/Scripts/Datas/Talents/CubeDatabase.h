/*
 * Holds per-level damage ratios and sizes, with its own overrides for reading and describing them.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class CubeDatabase : public TalentDatabase {
 public:
  std::vector<float> ratioDamages;
  std::vector<float> sizes;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
