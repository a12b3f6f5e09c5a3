/*
 * Raises the skill damage by 10 % a level, against 2 % for the normal damage that LevelledData
 * scales; timeSkill stays as authored.
 */
#include "Scripts/Datas/Characters/CrazeDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<DroneData> CrazeDatabase::GetData() const {
  auto stats = LevelledData();
  auto* s = static_cast<CrazeData*>(stats.get());
  // At level 11 the factor is 2, so the skill damage has doubled.
  s->damageSkill = s->damageSkill * LevelFactor(0.1f);
  return stats;
}

std::string CrazeDatabase::describeSkill() const {
  const auto stats = GetData();
  const auto* s = static_cast<const CrazeData*>(stats.get());
  return StringFormat::Format(SkillText(), {GameExtension::ToColor(s->timeSkill, TextColor::timeColor),
                                     GameExtension::ToColor(s->damageSkill, TextColor::damageColor)});
}
