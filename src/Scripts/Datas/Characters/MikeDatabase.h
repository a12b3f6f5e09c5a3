/*
 * One hero's record class, overriding the price, the statistics and the skill text of the base
 * record.
 */
#pragma once
#include "Scripts/Datas/Characters/MikeData.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"

class MikeDatabase : public HeroDatabase {
 public:
  std::int32_t priceUpgrade() const override;
  // Upgrade 3 raises damageMainSkill by 0.05 a level.
  std::unique_ptr<HeroData> GetData() const override;
  std::string GetDescribeSkill(std::int32_t skillIndex) const override;

 protected:
  // Makes the statistics a MikeData, whose Read also takes timeMainSkill.
  std::unique_ptr<BaseData> NewData() const override { return std::make_unique<MikeData>(); }
};
