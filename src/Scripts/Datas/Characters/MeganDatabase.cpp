/*
 * Gives one hero its price, its third-upgrade scaling and its third skill text, which is filled
 * from the scaled copy.
 */
#include "Scripts/Datas/Characters/MeganDatabase.h"

#include <engine/math/Color.h>

#include "Scripts/Datas/Characters/HeroSkillText.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

using HeroSkillText::Int;
using HeroSkillText::Num;

// Table C: 3000 gold at level 1, 16200 from level 10 on.
std::int32_t MeganDatabase::priceUpgrade() const { return PriceOf(kPriceTableC); }

std::unique_ptr<HeroData> MeganDatabase::GetData() const {
  auto stats = HeroDatabase::GetData();
  auto* s = static_cast<MeganData*>(stats.get());
  // Changes the copy, not the record: with upgrade 3 at 5 the factor is 1 + 0.2 x 5 = 2, so
  // damageMainSkill doubles.
  s->damageMainSkill = s->damageMainSkill * Skill3Factor(0.2f);
  return stats;
}

std::string MeganDatabase::GetDescribeSkill(std::int32_t skillIndex) const {
  if (skillIndex != 3) return HeroDatabase::GetDescribeSkill(skillIndex);
  const auto stats = GetData();
  const auto* s = static_cast<const MeganData*>(stats.get());
  // Int cuts the damage to a whole number, so 37.8 is shown as 37.
  return StringFormat::Format(SkillText(3), {Int(s->damageMainSkill, TextColor::damageColor),
                                     GameExtension::ToColor(heroName, engine::Color(0.0f, 1.0f, 0.0f, 1.0f)),
                                     Num(s->timeMainSkill, TextColor::timeColor)});
}
