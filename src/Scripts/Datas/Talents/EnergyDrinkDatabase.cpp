/*
 * Loads heal percentages, reload times and kill-spawn percentages per level, then describes levels
 * 1 to 6 with the first two.
 */
#include "Scripts/Datas/Talents/EnergyDrinkDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void EnergyDrinkDatabase::ReadOwn(ContentReader& reader) {
  percentageHeals = reader.Floats("percentageHeals", levelMax);
  timeReloads = reader.Floats("timeReloads", levelMax);
  // Read with the rest but not passed to the description, so a change here does not alter the
  // text.
  percentageSpawnHealOnKillEnemies = reader.Floats("percentageSpawnHealOnKillEnemies", levelMax);
}

std::string EnergyDrinkDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Percentage(At(percentageHeals, L)), Time(At(timeReloads, L))});
    default:
      return text;
  }
}
