#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class HealDatabase : public TalentDatabase {
 public:
  float ratioHealWithMaxHp = 0.0f;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
