/*
 * Builds hero records, reads their authored fields and combines them with the saved progress in
 * GameDatas. Create comes first, because it fixes the subclass and the statistics object that Read
 * fills. Unlike drones, heroes get stronger through skill levels rather than through the hero
 * level itself, which sets the upgrade price and the number of points to spend. GetData applies
 * skills 1 and 2 to a copy; subclasses add the effect of skill 3 with Skill3Factor.
 */
#include "Scripts/Datas/Characters/HeroDatabase.h"

#include <algorithm>

#include <engine/math/Saturate.h>

#include "Scripts/Datas/Characters/AutobotDatabase.h"
#include "Scripts/Datas/Characters/BrucyDatabase.h"
#include "Scripts/Datas/Characters/DeathGodDatabase.h"
#include "Scripts/Datas/Characters/MatrixDatabase.h"
#include "Scripts/Datas/Characters/MeganDatabase.h"
#include "Scripts/Datas/Characters/MikeDatabase.h"
#include "Scripts/Datas/Characters/RaphenDatabase.h"
#include "Scripts/Datas/Characters/ThroneDatabase.h"
#include "Scripts/Datas/Characters/ZaneDatabase.h"
#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

// The ID decides the class; the result is null for none and for a value outside the enumerators.
// The caller owns the record.
std::unique_ptr<HeroDatabase> HeroDatabase::Create(HeroID heroID) {
  std::unique_ptr<HeroDatabase> record;
  switch (heroID) {
    case HeroID::raphen: record = std::make_unique<RaphenDatabase>(); break;
    case HeroID::megan: record = std::make_unique<MeganDatabase>(); break;
    case HeroID::zane: record = std::make_unique<ZaneDatabase>(); break;
    case HeroID::brucy: record = std::make_unique<BrucyDatabase>(); break;
    case HeroID::mike: record = std::make_unique<MikeDatabase>(); break;
    case HeroID::autobot: record = std::make_unique<AutobotDatabase>(); break;
    case HeroID::throne: record = std::make_unique<ThroneDatabase>(); break;
    case HeroID::deathGod: record = std::make_unique<DeathGodDatabase>(); break;
    case HeroID::matrix: record = std::make_unique<MatrixDatabase>(); break;
    case HeroID::none: return nullptr;
  }
  if (!record) return nullptr;
  record->heroID = heroID;
  // The virtual NewData supplies the subclass's statistics type, which the casts in the GetData
  // overrides take for granted.
  record->data = record->NewData();
  return record;
}

void HeroDatabase::Read(ContentReader& reader) {
  reader.Enum(kHeroIDNames, "heroID");  // chose the class; read here so it counts as known
  heroName = reader.Text("heroName");
  source = reader.Template("source");
  sourceAuto = reader.Template("sourceAuto");
  preview = reader.Template("preview");
  icon = reader.Text("icon");
  damageIcon = reader.Text("damageIcon");
  hpIcon = reader.Text("hpIcon");
  mainSkillIcon = reader.Text("mainSkillIcon");
  unlockAwake = reader.Bool("unlockAwake");
  commingSoon = reader.Bool("commingSoon");
  order = reader.Int("order");
  productID = reader.Text("productID");
  priceUnlock = reader.Int("priceUnlock");
  // Create has normally filled `data` already; this covers a record constructed directly.
  if (!data) data = NewData();
  reader.Object("data", [this](ContentReader& r) { data->Read(r); });
  voiceSkill = reader.Text("voiceSkill");
  voices = reader.Texts("voices");
  // A record without levelStart starts at level 1.
  levelStart = reader.Int("levelStart", 1);
}

// levelStart is a floor: with levelStart 5 and a saved level of 2 the hero reads 5. Setting a
// level below the floor is passed to GameDatas but does not show here.
std::int32_t HeroDatabase::level() const { return std::max(levelStart, GameDatas::GetLevelHero(heroID)); }
void HeroDatabase::level(std::int32_t value) const { GameDatas::SetLevelHero(heroID, value); }
std::int32_t HeroDatabase::rank() const { return GameDatas::GetRankHero(heroID); }
void HeroDatabase::rank(std::int32_t value) const { GameDatas::SetRankHero(heroID, value); }
// unlockAwake makes the hero available without any saved unlock.
bool HeroDatabase::unlocked() const { return unlockAwake || GameDatas::IsUnlockedHero(heroID); }
void HeroDatabase::Unlock() const { GameDatas::UnlockHero(heroID); }
bool HeroDatabase::used() const { return GameDatas::heroSelected() == heroID; }
std::int32_t HeroDatabase::GetLevelSkill(std::int32_t skillIndex) const {
  return GameDatas::GetLevelSkillHero(heroID, skillIndex);
}
void HeroDatabase::SetLevelSkill(std::int32_t skillIndex, std::int32_t value) const {
  GameDatas::SetLevelSkillHero(heroID, skillIndex, value);
}
// Unspent points are the level minus the three skill levels: level 10 with skills at 3, 2 and 1
// leaves 4. The sums saturate instead of overflowing, and the result is negative if more has been
// spent than the level grants.
std::int32_t HeroDatabase::upgradePoint() const {
  const std::int32_t spent = engine::SatAdd(engine::SatAdd(GetLevelSkill(1), GetLevelSkill(2)), GetLevelSkill(3));
  return engine::SatSub(level(), spent);
}

std::int32_t HeroDatabase::PriceOf(const PriceTable& table) const {
  // Level 1 takes entry 0; from level 10 on the last price repeats, and a level below 1 takes the
  // first.
  const std::int32_t index = std::clamp(level() - 1, 0, 9);
  return table[static_cast<std::size_t>(index)];
}

// Each call returns a new copy, so the caller may change it without altering the record. The
// authored values are the ones at skill level 0.
std::unique_ptr<HeroData> HeroDatabase::GetData() const {
  std::unique_ptr<BaseData> copy = data ? data->Clone() : NewData();
  std::unique_ptr<HeroData> stats(static_cast<HeroData*>(copy.release()));
  // At skill level 5 the factor is 1.6, so a damage of 100 becomes about 160; health gains 10 % a
  // level instead.
  stats->damage = stats->damage * (1.0f + 0.12f * static_cast<float>(GetLevelSkill(1)));
  stats->maxHp = stats->maxHp * (1.0f + 0.1f * static_cast<float>(GetLevelSkill(2)));
  return stats;
}

// Skill level 0 gives exactly 1, which leaves the authored value unchanged.
float HeroDatabase::Skill3Factor(float step) const { return 1.0f + step * static_cast<float>(GetLevelSkill(3)); }

std::string HeroDatabase::SkillText(std::int32_t skillIndex) const {
  return language::LanguageManager::GetText("describe_skill" + std::to_string(skillIndex) + "_hero_" +
                                            ToString(heroID));
}

// GetData is virtual, so the numbers come from the hero's own scaled copy. Skills 1 and 2 insert
// damage and health as whole numbers; any other index returns the text with nothing inserted,
// which is why heroes such as Brucy handle skill 3 themselves.
std::string HeroDatabase::GetDescribeSkill(std::int32_t skillIndex) const {
  const std::string text = SkillText(skillIndex);
  const auto stats = GetData();
  if (skillIndex == 1)
    return StringFormat::Format(
        text, {GameExtension::ToColor(engine::SatCast<std::int32_t>(stats->damage), TextColor::damageColor)});
  if (skillIndex == 2)
    return StringFormat::Format(text,
                                {GameExtension::ToColor(engine::SatCast<std::int32_t>(stats->maxHp), TextColor::hpColor)});
  return text;
}
