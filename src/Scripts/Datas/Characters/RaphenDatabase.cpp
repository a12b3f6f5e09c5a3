/*
 * Prices one hero's levels and lets upgrade 3 lengthen its skill, with the skill text built from
 * the same scaled copy.
 */
#include "Scripts/Datas/Characters/RaphenDatabase.h"

#include "Scripts/Datas/Characters/HeroSkillText.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

using HeroSkillText::Int;
using HeroSkillText::Num;

// Table D: 2000 gold at level 1, 10800 from level 10 on.
std::int32_t RaphenDatabase::priceUpgrade() const { return PriceOf(kPriceTableD); }

std::unique_ptr<HeroData> RaphenDatabase::GetData() const {
  auto stats = HeroDatabase::GetData();
  auto* s = static_cast<RaphenData*>(stats.get());
  // With upgrade 3 at 5 the factor is 1.5, so 4 becomes 6.
  s->timeMainSkill = s->timeMainSkill * Skill3Factor(0.1f);
  return stats;
}

std::string RaphenDatabase::GetDescribeSkill(std::int32_t skillIndex) const {
  if (skillIndex != 3) return HeroDatabase::GetDescribeSkill(skillIndex);
  const auto stats = GetData();
  const auto* s = static_cast<const RaphenData*>(stats.get());
  return StringFormat::Format(SkillText(3), {Num(s->timeMainSkill, TextColor::damageColor)});
}
