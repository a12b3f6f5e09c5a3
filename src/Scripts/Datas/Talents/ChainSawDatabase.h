#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class ChainSawDatabase : public TalentDatabase {
 public:
  std::vector<std::int32_t> countSlashs;
  std::vector<float> sizes;
  std::vector<float> ranges;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
