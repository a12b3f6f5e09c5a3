#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class CannonDatabase : public TalentDatabase {
 public:
  std::vector<std::int32_t> countBullets;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
