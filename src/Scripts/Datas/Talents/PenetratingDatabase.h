#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class PenetratingDatabase : public TalentDatabase {
 public:
  std::vector<float> ratioDamages;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
