/*
 * Scales the skill's damage and freeze time by level on the levelled copy, while timeFreeze and
 * rangeFreezeSkill stay as authored. The description shows the three skill values but not the
 * freeze time of normal attacks.
 */
#include "Scripts/Datas/Characters/FronzyDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<DroneData> FronzyDatabase::GetData() const {
  auto stats = LevelledData();
  auto* s = static_cast<FronzyData*>(stats.get());
  // At level 11 the damage factor is 1.2, while the freeze time below gains one second.
  s->damageSkill = s->damageSkill * LevelFactor(0.02f);
  // The freeze time grows by a tenth of a second a level, added, not multiplied.
  s->timeFreezeSkill = s->timeFreezeSkill + 0.1f * static_cast<float>(level() - 1);
  return stats;
}

std::string FronzyDatabase::describeSkill() const {
  const auto stats = GetData();
  const auto* s = static_cast<const FronzyData*>(stats.get());
  return StringFormat::Format(SkillText(), {GameExtension::ToColor(s->timeFreezeSkill, TextColor::timeColor),
                                     GameExtension::ToColor(s->rangeFreezeSkill, TextColor::rangeColor),
                                     GameExtension::ToColor(s->damageSkill, TextColor::damageColor)});
}
