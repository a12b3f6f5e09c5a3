/*
 * Scales a drone's skill damage with its level and builds the skill text from that scaled copy.
 */
#include "Scripts/Datas/Characters/SattDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<DroneData> SattDatabase::GetData() const {
  auto stats = LevelledData();
  auto* s = static_cast<SattData*>(stats.get());
  // Only the damage is scaled here; timeSkill stays as LevelledData returned it.
  s->damageSkill = s->damageSkill * LevelFactor(0.1f);
  return stats;
}

std::string SattDatabase::describeSkill() const {
  const auto stats = GetData();
  const auto* s = static_cast<const SattData*>(stats.get());
  return StringFormat::Format(SkillText(), {GameExtension::ToColor(s->timeSkill, TextColor::timeColor),
                                     GameExtension::ToColor(s->damageSkill, TextColor::damageColor)});
}
