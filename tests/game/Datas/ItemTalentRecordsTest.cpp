// Support item and talent records: prices, level factors and texts.
#include "Scripts/Datas/Items/AngelDatabase.h"
#include "Scripts/Datas/Items/MeteorDatabase.h"
#include "Scripts/Datas/Talents/AxeDatabase.h"
#include "Scripts/Datas/Talents/BigGunDatabase.h"
#include "Scripts/Datas/Talents/LaserVortexDatabase.h"
#include "Scripts/Datas/Talents/MagneticDatabase.h"
#include "Scripts/Datas/Talents/SawBladeDatabase.h"
#include "Scripts/Datas/Talents/SuperCannonDatabase.h"
#include "game/Datas/ContentTestSupport.h"

namespace {

// Checks support items: the upgrade price, the growth of values with the level, and the texts
// built from them. Records come from ItemDatabase::Create as the base type, and tests cast to the
// concrete type to set its base values. The level is set through the base type and feeds the
// price, the factor and the description.
class ItemRecordsTest : public contenttest::ContentTest {};

// The figures fit price / 3 + price x level / 10 with fractions dropped. A price of 80 at level 1
// gives 26 + 8 = 34, where rounding would give 35, and 7 at level 3 gives 2 + 2 = 4.
TEST_F(ItemRecordsTest, UpgradePricesUseWholeNumberDivision) {
  const struct {
    std::int32_t price, level, upgrade;
  } cases[] = {{100, 1, 43}, {100, 19, 223}, {80, 1, 34}, {7, 3, 4}, {0, 5, 0}};
  for (const auto& c : cases) {
    auto item = ItemDatabase::Create(ItemID::speedup);
    item->price = c.price;
    item->level(c.level);
    EXPECT_EQ(item->priceUpgrade(), c.upgrade) << c.price << " at level " << c.level;
  }
}

TEST_F(ItemRecordsTest, ValuesGrowWithTheLevelFactor) {
  auto angel = ItemDatabase::Create(ItemID::angel);
  // A typed view of the same object, which angel still owns. Values set here are the ones the base
  // type reads.
  auto* a = static_cast<AngelDatabase*>(angel.get());
  a->damageHeal = 200.0f;
  a->timeShield = 4.0f;
  EXPECT_EQ(angel->quantity(), 1);  // a new player owns one of each
  EXPECT_EQ(angel->level(), 1);
  // The factor is 1 + 0.025 x (level - 1), so level 20 gives 1 + 0.475. Level 21 lies past the
  // maximum and still grows, which shows that the factor itself has no cap.
  const std::pair<std::int32_t, float> factors[] = {{1, 1.0f}, {20, 1.475f}, {21, 1.5f}};
  for (const auto& [level, factor] : factors) {
    angel->level(level);
    EXPECT_FLOAT_EQ(angel->LevelFactor(), factor) << level;
    EXPECT_FLOAT_EQ(a->DamageHeal(), 200.0f * factor);
    EXPECT_FLOAT_EQ(a->TimeShield(), 4.0f * factor);
  }
  // The loop ended on level 21, so the level is put back to 20 before the maximum is checked.
  angel->level(20);
  EXPECT_TRUE(angel->isMaxLevel());
}

TEST_F(ItemRecordsTest, DescriptionsInsertScaledValues) {
  Texts({{"describe_item_meteor", "{0} within {1}"}, {"describe_item_angel", "{0} and {1}"}});
  auto meteor = ItemDatabase::Create(ItemID::meteor);
  auto* m = static_cast<MeteorDatabase*>(meteor.get());
  m->damage = 1000.0f;
  m->range = 3.0f;
  meteor->level(5);  // factor 1.1; the range does not scale
  EXPECT_EQ(meteor->describe(), "<color=#FF7800>1100</color> within <color=#07FFF3>3</color>");
  auto angel = ItemDatabase::Create(ItemID::angel);
  static_cast<AngelDatabase*>(angel.get())->damageHeal = 500.0f;
  static_cast<AngelDatabase*>(angel.get())->timeShield = 4.0f;
  angel->level(2);
  // Level 2 has the factor 1.025: 500 becomes 512.5 and 4 becomes 4.1. Fractions are kept here,
  // unlike in the hero texts.
  EXPECT_EQ(angel->describe(), "<color=#30CC28>512.5</color> and <color=#cd34d7>4.1</color>");
}

// Checks the talent texts, which are looked up by talent name and level and filled from the fields
// of the concrete record. Fields that vary by level are lists with one entry per level, read at
// level - 1.
class TalentRecordsTest : public contenttest::ContentTest {};

TEST_F(TalentRecordsTest, DescriptionsByLevel) {
  Texts({{"describe_talent_axe_level_1", "A {0} {1}"},      {"describe_talent_axe_level_3", "A3 {0}"},
         {"describe_talent_axe_level_6", "A6 {0}"},         {"describe_talent_magnetic_level_1", "M {0} {1} {2}"},
         {"describe_talent_laserVortex_level_1", "L {0} {1} {2}"}, {"describe_talent_superCannon_level_2", "S {0} {1}"},
         {"describe_talent_sawBlade_level_2", "W {0}"},      {"describe_talent_bigGun_level_1", "B {0} {1} {2}"}});
  auto axe = TalentDatabase::Create(TalentID::axe);
  auto* ax = static_cast<AxeDatabase*>(axe.get());
  // Damage ratios show as percentages without a sign, so 1.5 becomes 150.
  ax->ratioDamage = 1.5f;
  // Level 1 reads the first entry and level 6 the last, 9. The odd last value shows that the right
  // entry was taken.
  ax->countAxes = {1, 2, 3, 4, 5, 9};
  EXPECT_EQ(axe->GetTalentDescribe(1), "A <color=#ffffff>1</color> <color=#FF7800>150</color>");
  EXPECT_EQ(axe->GetTalentDescribe(3), "A3 {0}");  // level 3 takes no values
  EXPECT_EQ(axe->GetTalentDescribe(6), "A6 <color=#ffffff>9</color>");
  // There is no text for level 7, so the key message comes back and the six-entry list is not
  // shown past its end.
  EXPECT_EQ(axe->GetTalentDescribe(7), "Have no key describe_talent_axe_level_7");

  auto magnetic = TalentDatabase::Create(TalentID::magnetic);
  auto* mg = static_cast<MagneticDatabase*>(magnetic.get());
  mg->ratioDamage = 0.35f;
  // Only the first entry differs, so 2.5 in the text proves that level 1 reads it.
  mg->ranges = {2.5f, 3, 3, 3, 3, 3};
  mg->timeLoad = 1.0f;
  EXPECT_EQ(magnetic->GetTalentDescribe(1),
            "M <color=#FF7800>35</color> <color=#07FFF3>2.5</color> <color=#cd34d7>1</color>");

  auto vortex = TalentDatabase::Create(TalentID::laserVortex);
  auto* lv = static_cast<LaserVortexDatabase*>(vortex.get());
  lv->countLaser = 2;
  lv->ranges = {4, 5, 6, 7, 8, 9};
  lv->ratioDamages = {0.8f, 1, 1, 1, 1, 1};
  // The range of level 1 shows in the count colour.
  EXPECT_EQ(vortex->GetTalentDescribe(1),
            "L <color=#ffffff>2</color> <color=#ffffff>4</color> <color=#FF7800>80</color>");

  auto cannon = TalentDatabase::Create(TalentID::superCannon);
  auto* sc = static_cast<SuperCannonDatabase*>(cannon.get());
  // Level 2 reads the second entries, 3 rockets and a range of 2.25.
  sc->countRockets = {1, 3, 3, 3, 3, 3};
  sc->ranges = {2, 2.25f, 2, 2, 2, 2};
  // From level 2 the rocket count shows in the range colour.
  EXPECT_EQ(cannon->GetTalentDescribe(2), "S <color=#07FFF3>3</color> <color=#07FFF3>2.25</color>");

  auto saws = TalentDatabase::Create(TalentID::sawBlade);
  static_cast<SawBladeDatabase*>(saws.get())->countSaws = {1, 4, 4, 4, 4, 4};
  // The saw count has a colour of its own, not the white used for other counts.
  EXPECT_EQ(saws->GetTalentDescribe(2), "W <color=#FFEB04FF>4</color>");

  auto gun = TalentDatabase::Create(TalentID::bigGun);
  auto* bg = static_cast<BigGunDatabase*>(gun.get());
  bg->counts = {2, 2, 2, 2, 2, 2};
  bg->ratioDamages = {1.25f, 1, 1, 1, 1, 1};
  // The lifetime is inserted without a colour tag, as the plain 7.5 in the text below shows.
  bg->timeLife = 7.5f;
  EXPECT_EQ(gun->GetTalentDescribe(1), "B <color=#ffffff>2</color> 7.5 <color=#FF7800>125</color>");
}

// Each talent's entry names only fields its record has and formats that exist,
// at every level.
TEST_F(TalentRecordsTest, EveryDescriptionNamesKnownFields) {
  // The check returns one text per problem, so comparing with an empty list prints the problems
  // when it fails.
  EXPECT_EQ(TalentDatabase::CheckDescribes(), std::vector<std::string>{});
  // Walks the table of talent names, so a talent added there without a matching record fails here.
  for (const auto& [id, name] : kTalentIDNames) {
    auto record = TalentDatabase::Create(id);
    ASSERT_NE(record, nullptr) << name;
    EXPECT_EQ(record->talentID, id);
    EXPECT_GE(record->Fields().size(), 3u) << name << ": the shared reload and lifetime, then its own";
  }
}

}  // namespace
