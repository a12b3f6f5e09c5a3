/*
 * Raises the healing by 2 % a level on the levelled copy and leaves timeSkill as authored, so a
 * higher level heals more in the same time.
 */
#include "Scripts/Datas/Characters/CoronDatabase.h"

#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

std::unique_ptr<DroneData> CoronDatabase::GetData() const {
  auto stats = LevelledData();
  auto* s = static_cast<CoronData*>(stats.get());
  s->damageHeal = s->damageHeal * LevelFactor(0.02f);
  return stats;
}

std::string CoronDatabase::describeSkill() const {
  const auto stats = GetData();
  const auto* s = static_cast<const CoronData*>(stats.get());
  // Healing is the first value here, whereas CrazeDatabase passes the time first.
  return StringFormat::Format(SkillText(), {GameExtension::ToColor(s->damageHeal, TextColor::hpColor),
                                     GameExtension::ToColor(s->timeSkill, TextColor::timeColor)});
}
