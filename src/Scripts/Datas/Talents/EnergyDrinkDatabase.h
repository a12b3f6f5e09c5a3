/*
 * Adds per-level heal percentages, reload times and heal spawn percentages to a record.
 */
#pragma once
#include "Scripts/Datas/Talents/TalentDatabase.h"

class EnergyDrinkDatabase : public TalentDatabase {
 public:
  std::vector<float> percentageHeals;
  std::vector<float> timeReloads;
  std::vector<float> percentageSpawnHealOnKillEnemies;
};
