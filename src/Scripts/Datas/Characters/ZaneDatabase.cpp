/*
 * Prices one hero's levels and lets upgrade 3 raise its skill damage, which the third skill text
 * shows after the hero's name.
 */
#include "Scripts/Datas/Characters/ZaneDatabase.h"

#include "Scripts/Datas/Characters/HeroSkillText.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

using HeroSkillText::Int;
using HeroSkillText::Num;

// Table A: 4000 gold at level 1, 21300 from level 10 on.
std::int32_t ZaneDatabase::priceUpgrade() const { return PriceOf(kPriceTableA); }

std::unique_ptr<HeroData> ZaneDatabase::GetData() const {
  auto stats = HeroDatabase::GetData();
  auto* s = static_cast<ZaneData*>(stats.get());
  // With upgrade 3 at 4 the factor is 1 + 0.05 x 4 = 1.2, so 100 becomes 120; timeMainSkill is
  // untouched.
  s->damageMainSkill = s->damageMainSkill * Skill3Factor(0.05f);
  return stats;
}

std::string ZaneDatabase::GetDescribeSkill(std::int32_t skillIndex) const {
  if (skillIndex != 3) return HeroDatabase::GetDescribeSkill(skillIndex);
  const auto stats = GetData();
  const auto* s = static_cast<const ZaneData*>(stats.get());
  return StringFormat::Format(SkillText(3), {heroName,
                                     Int(s->damageMainSkill, TextColor::damageColor)});
}
