#pragma once
#include <cstdint>
#include <vector>

#include "Scripts/Datas/Talents/TalentDatabase.h"

class EnergyDrinkDatabase : public TalentDatabase {
 public:
  std::vector<float> percentageHeals;
  std::vector<float> timeReloads;
  std::vector<float> percentageSpawnHealOnKillEnemies;

  std::string GetTalentDescribe(std::int32_t level) const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
