/*
 * Scales timeSkill by the level factor and prints the scaled value in the skill text.
 * describeSkill goes through GetData, so the text shows the same duration as the data handed out.
 */
#include "Scripts/Datas/Characters/ZitaDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<DroneData> ZitaDatabase::GetData() const {
  auto stats = LevelledData();
  // The cast is unchecked, so LevelledData must yield a ZitaData.
  auto* s = static_cast<ZitaData*>(stats.get());
  s->timeSkill = s->timeSkill * LevelFactor(0.1f);
  return stats;
}

std::string ZitaDatabase::describeSkill() const {
  const auto stats = GetData();
  const auto* s = static_cast<const ZitaData*>(stats.get());
  return StringFormat::Format(SkillText(), {GameExtension::ToColor(s->timeSkill, TextColor::timeColor)});
}
