/*
 * Scales a drone's skill damage with its level and shows the scaled damage in the skill text.
 */
#include "Scripts/Datas/Characters/ZaggDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<DroneData> ZaggDatabase::GetData() const {
  auto stats = LevelledData();
  auto* s = static_cast<ZaggData*>(stats.get());
  // Works on the object from LevelledData; rangeSkill is not scaled here.
  s->damageSkill = s->damageSkill * LevelFactor(0.1f);
  return stats;
}

std::string ZaggDatabase::describeSkill() const {
  const auto stats = GetData();
  const auto* s = static_cast<const ZaggData*>(stats.get());
  return StringFormat::Format(SkillText(), {GameExtension::ToColor(s->damageSkill, TextColor::damageColor)});
}
