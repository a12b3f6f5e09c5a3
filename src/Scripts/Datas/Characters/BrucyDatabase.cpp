/*
 * Skill 3 raises damageMainSkill here, on top of the damage and health that HeroDatabase::GetData
 * has already scaled on the same copy. timeMainSkill stays as authored.
 */
#include "Scripts/Datas/Characters/BrucyDatabase.h"

#include "Scripts/Datas/Characters/HeroSkillText.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

using HeroSkillText::Int;
using HeroSkillText::Num;

std::int32_t BrucyDatabase::priceUpgrade() const { return PriceOf(kPriceTableB); }

std::unique_ptr<HeroData> BrucyDatabase::GetData() const {
  auto stats = HeroDatabase::GetData();
  auto* s = static_cast<BrucyData*>(stats.get());
  // At skill level 4 the factor is 1.2, so 200 becomes about 240.
  s->damageMainSkill = s->damageMainSkill * Skill3Factor(0.05f);
  return stats;
}

std::string BrucyDatabase::GetDescribeSkill(std::int32_t skillIndex) const {
  // Skills 1 and 2 have the same values for all heroes, so the base describes them.
  if (skillIndex != 3) return HeroDatabase::GetDescribeSkill(skillIndex);
  const auto stats = GetData();
  const auto* s = static_cast<const BrucyData*>(stats.get());
  return StringFormat::Format(SkillText(3), {Int(s->damageMainSkill, TextColor::damageColor)});
}
