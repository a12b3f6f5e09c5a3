/*
 * Stretches the skill time by 1.5 % a level on a copy whose damage LevelledData has already
 * raised; rangeSkill stays as authored.
 */
#include "Scripts/Datas/Characters/BlumDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<DroneData> BlumDatabase::GetData() const {
  auto stats = LevelledData();
  auto* s = static_cast<BlumData*>(stats.get());
  // At level 11 the factor is 1.15, so 4 becomes about 4.6.
  s->timeSkill = s->timeSkill * LevelFactor(0.015f);
  return stats;
}

std::string BlumDatabase::describeSkill() const {
  const auto stats = GetData();
  const auto* s = static_cast<const BlumData*>(stats.get());
  return StringFormat::Format(SkillText(), {GameExtension::ToColor(s->timeSkill, TextColor::timeColor)});
}
