// Hero records: prices, levels, statistics with upgrades and skill texts.
#include "Scripts/Datas/Characters/AutobotData.h"
#include "Scripts/Datas/Characters/RaphenData.h"
#include "Scripts/Datas/Characters/ThroneData.h"
#include "Scripts/Datas/GameDatas.h"
#include "game/Datas/ContentTestSupport.h"

namespace {

// Checks what a hero record derives from its authored values and the saved progress.
// HeroDatabase::Create builds the record for a hero, and levels, skill levels and unlocks set
// through it are saved under that hero. Prices, statistics and skill texts are then computed from
// both sources on each call, leaving the authored data as it was.
class HeroRecordsTest : public contenttest::ContentTest {};

// The last price of a table holds for later levels: throne costs 21300 at levels 10, 11 and 60.
TEST_F(HeroRecordsTest, PriceOfTheNextLevelFollowsTheHerosTable) {
  const struct {
    HeroID hero;
    std::int32_t level;
    std::int32_t price;
  } cases[] = {
      {HeroID::throne, 1, 4000},  {HeroID::throne, 10, 21300}, {HeroID::throne, 11, 21300},
      {HeroID::throne, 60, 21300}, {HeroID::brucy, 1, 5000},   {HeroID::brucy, 11, 26400},
      {HeroID::megan, 2, 3600},   {HeroID::raphen, 1, 2000},  {HeroID::raphen, 60, 10800},
      {HeroID::autobot, 5, 8400},
  };
  for (const auto& c : cases) {
    auto record = HeroDatabase::Create(c.hero);
    // Sets the level anew in each case, because the saved level of a hero used in an earlier case
    // is still there.
    record->level(c.level);
    EXPECT_EQ(record->priceUpgrade(), c.price) << ToString(c.hero) << " at level " << c.level;
  }
}

// The level read is the larger of the saved level and levelStart. A saved 1 with a start of 3
// reads 3, and a saved 7 reads 7.
TEST_F(HeroRecordsTest, LevelNeverReadsBelowLevelStart) {
  auto record = HeroDatabase::Create(HeroID::zane);
  EXPECT_EQ(record->level(), 1);  // never levelled
  record->levelStart = 3;
  EXPECT_EQ(record->level(), 3);
  record->level(7);
  EXPECT_EQ(record->level(), 7);
  // The setter writes to the player's data, not just to this record object.
  EXPECT_EQ(GameDatas::GetLevelHero(HeroID::zane), 7);
}

TEST_F(HeroRecordsTest, StatisticsApplyTheThreeUpgradesToACopy) {
  auto throne = HeroDatabase::Create(HeroID::throne);
  // Points into data that the record owns, so it stays usable only as long as the record does. It
  // is used at the end to see that the authored values did not move.
  auto* authored = static_cast<ThroneData*>(throne->data.get());
  authored->damage = 100.0f;
  authored->maxHp = 1000.0f;
  authored->timeMainSkill = 10.0f;
  authored->damageMainSkill = 300.0f;

  // With no upgrades saved, the copy equals the authored values.
  auto plain = throne->GetData();
  EXPECT_FLOAT_EQ(plain->damage, 100.0f);
  EXPECT_FLOAT_EQ(plain->maxHp, 1000.0f);
  EXPECT_FLOAT_EQ(static_cast<ThroneData*>(plain.get())->timeMainSkill, 10.0f);

  // The first argument is the upgrade, the second its level. Upgrade 1 raises damage, upgrade 2
  // health, and upgrade 3 a value that depends on the hero.
  throne->SetLevelSkill(1, 3);
  throne->SetLevelSkill(2, 2);
  throne->SetLevelSkill(3, 4);
  auto stats = throne->GetData();
  // Three levels add 36 percent to damage, 100 to 136, and two levels add 20 percent to health,
  // 1000 to 1200.
  EXPECT_FLOAT_EQ(stats->damage, 136.0f);
  EXPECT_FLOAT_EQ(stats->maxHp, 1200.0f);
  // Four levels add 16 percent to the skill time, 10 to 11.6.
  EXPECT_FLOAT_EQ(static_cast<ThroneData*>(stats.get())->timeMainSkill, 11.6f);
  EXPECT_FLOAT_EQ(stats->damageMainSkill, 300.0f);  // throne's upgrade 3 is the time
  EXPECT_FLOAT_EQ(authored->timeMainSkill, 10.0f);  // the record keeps its values

  auto autobot = HeroDatabase::Create(HeroID::autobot);
  autobot->data->damage = 100.0f;
  static_cast<AutobotData*>(autobot->data.get())->damageMainSkill = 200.0f;
  autobot->SetLevelSkill(1, 3);
  autobot->SetLevelSkill(3, 2);
  auto a = autobot->GetData();
  EXPECT_FLOAT_EQ(a->damage, 136.0f);
  // Autobot's upgrade 3 raises the main skill damage instead: two levels add 10 percent, 200 to
  // 220.
  EXPECT_FLOAT_EQ(a->damageMainSkill, 220.0f);
}

// Level 5 gives five points, of which 2 + 1 + 1 = 4 are spent, leaving 1.
TEST_F(HeroRecordsTest, UpgradePointsAreTheLevelLessTheSpentPoints) {
  auto record = HeroDatabase::Create(HeroID::mike);
  record->level(5);
  record->SetLevelSkill(1, 2);
  record->SetLevelSkill(2, 1);
  record->SetLevelSkill(3, 1);
  EXPECT_EQ(record->upgradePoint(), 1);
}

TEST_F(HeroRecordsTest, UnlockedIsTheAwakeFlagOrTheSavedUnlock) {
  auto record = HeroDatabase::Create(HeroID::megan);
  EXPECT_FALSE(record->unlocked());
  record->unlockAwake = true;
  EXPECT_TRUE(record->unlocked());
  // Clears the flag first, so that the last check can pass only through the saved unlock.
  record->unlockAwake = false;
  record->Unlock();
  EXPECT_TRUE(record->unlocked());
}

TEST_F(HeroRecordsTest, SkillTextsInsertTheirValues) {
  Texts({{"describe_skill1_hero_mike", "Damage {0}"},
         {"describe_skill2_hero_mike", "Health {0}"},
         {"describe_skill3_hero_mike", "Barrage {0} for {1}"},
         {"describe_skill3_hero_megan", "{0}|{1}|{2}"},
         {"describe_skill3_hero_raphen", "Hot {0}"},
         {"describe_skill3_hero_zane", "{0} hits {1}"}});
  auto mike = HeroDatabase::Create(HeroID::mike);
  // Whole-number texts cut the fraction and do not round: 100.9 shows as 100 and 159.9 as 159.
  mike->data->damage = 100.9f;
  mike->data->maxHp = 159.9f;
  static_cast<HeroData*>(mike->data.get())->damageMainSkill = 250.7f;
  EXPECT_EQ(mike->GetDescribeSkill(1), "Damage <color=#FF7800>100</color>");
  EXPECT_EQ(mike->GetDescribeSkill(2), "Health <color=#30CC28>159</color>");

  auto megan = HeroDatabase::Create(HeroID::megan);
  megan->heroName = "Megan";
  static_cast<HeroData*>(megan->data.get())->damageMainSkill = 99.5f;
  // The hero's name fills the second place here. Values and their order differ per hero, so a text
  // has to be written for the hero it belongs to.
  EXPECT_EQ(megan->GetDescribeSkill(3),
            "<color=#FF7800>99</color>|<color=#00FF00FF>Megan</color>|<color=#cd34d7>0</color>");

  auto raphen = HeroDatabase::Create(HeroID::raphen);
  static_cast<RaphenData*>(raphen->data.get())->timeMainSkill = 2.5f;
  // One level adds 10 percent to the time, 2.5 to 2.75, so the text shows the upgraded value and
  // not the authored one.
  raphen->SetLevelSkill(3, 1);
  // Raphen's time shows in the damage colour, as a fraction.
  EXPECT_EQ(raphen->GetDescribeSkill(3), "Hot <color=#FF7800>2.75</color>");

  auto zane = HeroDatabase::Create(HeroID::zane);
  zane->heroName = "Zane";
  static_cast<HeroData*>(zane->data.get())->damageMainSkill = 40.0f;
  // Zane's text takes the name first and without a colour tag.
  EXPECT_EQ(zane->GetDescribeSkill(3), "Zane hits <color=#FF7800>40</color>");
  // A missing text gives a message with the full key, which makes the gap visible on screen.
  EXPECT_EQ(zane->GetDescribeSkill(4), "Have no key describe_skill4_hero_zane");
}

}  // namespace
