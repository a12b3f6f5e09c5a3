/*
 * Skill 3 lengthens timeMainSkill here and leaves damageMainSkill as authored, unlike
 * BrucyDatabase, which does the opposite. The description reads the same scaled copy, so text and
 * statistics agree.
 */
#include "Scripts/Datas/Characters/DeathGodDatabase.h"

#include "Scripts/Datas/Characters/HeroSkillText.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

using HeroSkillText::Int;
using HeroSkillText::Num;

std::int32_t DeathGodDatabase::priceUpgrade() const { return PriceOf(kPriceTableA); }

std::unique_ptr<HeroData> DeathGodDatabase::GetData() const {
  auto stats = HeroDatabase::GetData();
  auto* s = static_cast<DeathGodData*>(stats.get());
  // At skill level 5 the factor is 1.5, so 4 becomes about 6.
  s->timeMainSkill = s->timeMainSkill * Skill3Factor(0.1f);
  return stats;
}

std::string DeathGodDatabase::GetDescribeSkill(std::int32_t skillIndex) const {
  if (skillIndex != 3) return HeroDatabase::GetDescribeSkill(skillIndex);
  const auto stats = GetData();
  const auto* s = static_cast<const DeathGodData*>(stats.get());
  return StringFormat::Format(SkillText(3), {Num(s->timeMainSkill, TextColor::timeColor)});
}
