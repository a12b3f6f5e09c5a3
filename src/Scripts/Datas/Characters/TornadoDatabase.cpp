/*
 * Scales a drone's skill damage with its level and puts the tornado count and scaled damage into
 * the skill text.
 */
#include "Scripts/Datas/Characters/TornadoDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<DroneData> TornadoDatabase::GetData() const {
  auto stats = LevelledData();
  auto* s = static_cast<TornadoData*>(stats.get());
  // The count is left alone here, so this step changes the damage of the skill only.
  s->damageSkill = s->damageSkill * LevelFactor(0.02f);
  return stats;
}

std::string TornadoDatabase::describeSkill() const {
  const auto stats = GetData();
  const auto* s = static_cast<const TornadoData*>(stats.get());
  return StringFormat::Format(SkillText(), {GameExtension::ToColor(s->countTornadoSkill, TextColor::countColor),
                                     GameExtension::ToColor(s->damageSkill, TextColor::damageColor)});
}
