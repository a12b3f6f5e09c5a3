/*
 * Prices one hero's levels and lets upgrade 3 lengthen its skill; the third skill text shows the
 * lengthened time and the hero's name.
 */
#include "Scripts/Datas/Characters/ThroneDatabase.h"

#include "Scripts/Datas/Characters/HeroSkillText.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

using HeroSkillText::Int;
using HeroSkillText::Num;

// Table A: 4000 gold at level 1, 21300 from level 10 on.
std::int32_t ThroneDatabase::priceUpgrade() const { return PriceOf(kPriceTableA); }

std::unique_ptr<HeroData> ThroneDatabase::GetData() const {
  auto stats = HeroDatabase::GetData();
  auto* s = static_cast<ThroneData*>(stats.get());
  // With upgrade 3 at 5 the factor is 1 + 0.04 x 5 = 1.2, so 10 seconds become 12.
  s->timeMainSkill = s->timeMainSkill * Skill3Factor(0.04f);
  return stats;
}

std::string ThroneDatabase::GetDescribeSkill(std::int32_t skillIndex) const {
  if (skillIndex != 3) return HeroDatabase::GetDescribeSkill(skillIndex);
  const auto stats = GetData();
  const auto* s = static_cast<const ThroneData*>(stats.get());
  return StringFormat::Format(SkillText(3), {Num(s->timeMainSkill, TextColor::timeColor),
                                     heroName});
}
