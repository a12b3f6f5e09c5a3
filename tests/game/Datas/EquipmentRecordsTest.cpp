// Equipment items: identifiers, saved properties, caps, prices, bonuses, texts
// and the stage total.
#include "Scripts/Datas/Equipments/EquipmentRankConverter.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/SavePrefs/EncodingData.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/Datas/ContentTestSupport.h"

namespace {

// Checks equipment items from draw to stage total. Some tests use a lone record from Kind, others
// register records in ResourcesData and fetch them back as the stage code needs. A record holds
// the base bonuses of a kind, while rank, level and slot are saved per kind and identifier, which
// is why the tests pass an identifier to nearly each call.
class EquipmentRecordsTest : public contenttest::ContentTest {
 public:
  // The caller owns the record until it is moved into a registry. The data values are positional:
  // damage, skill damage, crit, health, one more, then movement.
  static std::unique_ptr<EquipmentDatabase> Kind(EquipmentID id, EquipmentData data) {
    auto record = std::make_unique<EquipmentDatabase>();
    record->equipmentID = id;
    record->data = data;
    return record;
  }
};

// GetNewId only draws a number and saves nothing, so the property read for it falls back to rank
// 1, level 1 and slot -1, which means not equipped.
TEST_F(EquipmentRecordsTest, AFreshItemIsRankOneLevelOneAndNotEquipped) {
  auto gun = Kind(EquipmentID::gun, {});
  const std::string id = gun->GetNewId();
  const long number = std::stol(id);
  EXPECT_GE(number, 1000000);
  // The upper bound is exclusive, so an identifier has seven digits and a first digit from 1 to 8.
  EXPECT_LT(number, 9000000);
  const EquipmentProperty p = gun->GetEquipmentProperty(id);
  EXPECT_EQ(p.rank, 1);
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.slotEquipped, -1);
}

TEST_F(EquipmentRecordsTest, NewIdentifiersAvoidTheOwnedOnes) {
  auto gun = Kind(EquipmentID::gun, {});
  engine::Random::InitState(7);
  const std::string first = gun->GetNewId();
  // Only owned identifiers are skipped. Without this line the second draw would repeat the first
  // one.
  gun->AddEquipment(first);
  engine::Random::InitState(7);  // the same draw comes first again
  const std::string second = gun->GetNewId();
  EXPECT_NE(second, first);
}

// Identifiers can come back after a removal, so saved values left under an old one must not leak
// into the new item. The test checks both guards: removal clears the values, and creation writes
// fresh ones.
TEST_F(EquipmentRecordsTest, ANewItemDoesNotInheritARemovedItemsSlot) {
  auto armor = Kind(EquipmentID::armor, {});
  engine::Random::InitState(99);
  // This trial draw shows which identifier CreateEquipment will pick later from the same seed.
  const std::string stale = armor->GetNewId();
  // An earlier item with that identifier: equipped, ranked, levelled, then removed.
  armor->AddEquipment(stale);
  // The three values are rank, level and slot.
  armor->SetEquipmentProperty(stale, {4, 12, -1});
  armor->UseEquipment(stale, 2);
  armor->RemoveEquipment(stale);
  EXPECT_TRUE(armor->GetEquipments().empty());
  // Looks in the store itself under the encoded key, because a slot read of -1 alone could not
  // tell a deleted entry from one saved as -1.
  EXPECT_FALSE(SavePrefs::Store().Has(EncodingData::Encode("UsedEquipmentarmor" + stale)));
  EXPECT_EQ(armor->GetEquipmentProperty(stale).slotEquipped, -1);
  EXPECT_EQ(armor->GetEquipmentProperty(stale).rank, 1);

  // A slot saved by an older version under that identifier is overwritten at creation.
  GameDatas::SetUsedEquipment(EquipmentID::armor, stale, 3);
  engine::Random::InitState(99);
  const std::string created = armor->CreateEquipment(2);
  // Stops the test if the identifier was not reused, since the checks below would then prove
  // nothing.
  ASSERT_EQ(created, stale);
  const EquipmentProperty p = armor->GetEquipmentProperty(created);
  EXPECT_EQ(p.rank, 2);
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.slotEquipped, -1);
  EXPECT_EQ(armor->GetEquipments(), std::vector<std::string>{created});
}

TEST_F(EquipmentRecordsTest, RemovingAnUnownedItemKeepsTheList) {
  auto core = Kind(EquipmentID::core, {});
  core->AddEquipment("1234567");
  // Saves a slot for an identifier that was never added to the list, so the removal below meets
  // saved data without an owner.
  core->UseEquipment("7654321", 1);
  core->RemoveEquipment("7654321");
  EXPECT_EQ(core->GetEquipments(), std::vector<std::string>{"1234567"});
  EXPECT_EQ(core->GetEquipmentProperty("7654321").slotEquipped, 1);  // not an owned item: left alone
}

// The cap is five levels per rank in the two ranks read here: 10 at rank 2 and 15 at rank 3.
// Raising the rank keeps the level, so an item at its cap can be levelled again, from 10 to 11.
TEST_F(EquipmentRecordsTest, LevelCapsFollowTheRank) {
  auto motor = Kind(EquipmentID::motor, {});
  const std::string id = "2000000";
  motor->SetEquipmentProperty(id, {2, 10, -1});
  EXPECT_EQ(motor->GetLevelMax(id), 10);
  EXPECT_TRUE(motor->IsMaxLevel(id));
  motor->UpgradeRankEquipment(id);
  EXPECT_EQ(motor->GetLevelMax(id), 15);
  EXPECT_FALSE(motor->IsMaxLevel(id));
  motor->UpgradeLevelEquipment(id);
  EXPECT_EQ(motor->GetEquipmentProperty(id).level, 11);
  EXPECT_FALSE(motor->IsMaxRank(id));
  // Rank 6 is the last rank, and level 30 is the highest level used with it.
  motor->SetEquipmentProperty(id, {6, 30, -1});
  EXPECT_TRUE(motor->IsMaxRank(id));
  EXPECT_EQ(EquipmentDatabase::GetpriceUpgrade(8), 200);
}

// The factors fit (1 + 0.2 x (rank - 1)) x (1 + 0.02 x (level - 1)). Rank 3 at level 6 gives 1.4 x
// 1.1 = 1.54, and rank 6 at level 30 gives 2 x 1.58 = 3.16.
TEST_F(EquipmentRecordsTest, BonusesScaleByRankAndLevel) {
  const struct {
    std::int32_t rank, level;
    float factor;
  } cases[] = {{1, 1, 1.0f}, {3, 6, 1.54f}, {6, 30, 3.16f}, {2, 1, 1.2f}};
  auto gun = Kind(EquipmentID::gun, {10.0f, 20.0f, 0.0f, 5.0f, 1.0f, 2.0f});
  for (const auto& c : cases) {
    // The slot is -1, so scaling does not depend on the item being equipped.
    const EquipmentData d = gun->GetData({c.rank, c.level, -1});
    EXPECT_NEAR(d.percentageDamage, 10.0f * c.factor, 1e-4f) << c.rank << "/" << c.level;
    EXPECT_NEAR(d.percentageDamageSkill, 20.0f * c.factor, 1e-4f);
    EXPECT_EQ(d.percentageCrit, 0.0f);
    EXPECT_NEAR(d.percentageMovement, 2.0f * c.factor, 1e-5f);
  }
  // GetData returns a scaled copy. If it changed the record, each further call would scale the
  // bonuses again.
  EXPECT_FLOAT_EQ(gun->data.percentageDamage, 10.0f);
}

TEST_F(EquipmentRecordsTest, RankLetters) {
  const std::pair<std::int32_t, const char*> letters[] = {{1, "C"}, {2, "B"}, {3, "A"}, {4, "S"}, {5, "X"}, {6, "XS"}};
  for (const auto& [rank, letter] : letters) {
    EXPECT_EQ(EquipmentRankConverter::GetRankString(rank), letter);
    EXPECT_EQ(EquipmentRankConverter::GetRank(letter), rank);
  }
  // Unknown input gives a neutral value in both directions: 0 for a letter that is no rank, an
  // empty text for a rank past 6.
  EXPECT_EQ(EquipmentRankConverter::GetRank("D"), 0);
  EXPECT_EQ(EquipmentRankConverter::GetRankString(7), "");
}

TEST_F(EquipmentRecordsTest, DescriptionListsBonusesAboveZeroWithTheNextLevelsGain) {
  Texts({{"describe_equipment_damage", "Damage {0}"},
         {"describe_equipment_percentageCrit", "Crit {0}"},
         {"describe_equipment_hp", "Health {0}"}});
  // Only damage and health are above zero. Crit has a text too, so its absence below shows that
  // the value decides, not the text.
  auto gun = Kind(EquipmentID::gun, {5.0f, 0.0f, 0.0f, 10.0f, 0.0f, 0.0f});
  EXPECT_EQ(gun->GetDescribes({1, 1, -1}, false), "Damage <color=#FF7800>5</color>\nHealth <color=#30CC28>10</color>");
  // The flag adds the gain of one more level: at rank 1 that is 2 percent of the base, so 5 gains
  // 0.1 and 10 gains 0.2.
  EXPECT_EQ(gun->GetDescribes({1, 1, -1}, true),
            "Damage <color=#FF7800>5</color> <color=green>(<sprite name=up_icon>0.1)</color>\n"
            "Health <color=#30CC28>10</color> <color=green>(<sprite name=up_icon>0.2)</color>");
  // At rank 3, level 6: 5 x 1.54 = 7.7, the next level adds 0.14.
  EXPECT_EQ(gun->GetDescribes({3, 6, -1}, true),
            "Damage <color=#FF7800>7.7</color> <color=green>(<sprite name=up_icon>0.14)</color>\n"
            "Health <color=#30CC28>15.4</color> <color=green>(<sprite name=up_icon>0.28)</color>");
}

TEST_F(EquipmentRecordsTest, StageTotalCountsEquippedItemsOnly) {
  auto registry = std::make_unique<ResourcesData>();
  registry->equipmentDatabases.push_back(Kind(EquipmentID::gun, {10.0f, 0, 0, 0, 0, 0}));
  registry->equipmentDatabases.push_back(Kind(EquipmentID::armor, {0, 0, 0, 8.0f, 0, 0}));
  ResourcesData::Use(std::move(registry));
  // The records were moved into the registry, so they are fetched again as pointers that the
  // registry owns.
  const EquipmentDatabase* gun = ResourcesData::GetEquipmentDatabase(EquipmentID::gun);
  const EquipmentDatabase* armor = ResourcesData::GetEquipmentDatabase(EquipmentID::armor);

  EquipmentValues::CaculateData();
  EXPECT_EQ(EquipmentValues::current.percentageDamage, 0.0f);  // owns nothing
  EXPECT_EQ(EquipmentValues::current.percentageHp, 0.0f);

  const std::string worn = gun->CreateEquipment(1);
  const std::string bag = gun->CreateEquipment(3);
  const std::string plate = armor->CreateEquipment(2);
  // Only two of the three items get a slot. The rank-3 gun stays owned but unequipped.
  gun->UseEquipment(worn, 0);
  armor->UseEquipment(plate, 3);
  EquipmentValues::CaculateData();
  EXPECT_FLOAT_EQ(EquipmentValues::current.percentageDamage, 10.0f);  // the bag's rank-3 gun adds nothing
  // The rank-2 plate gives 8 x 1.2 = 9.6.
  EXPECT_FLOAT_EQ(EquipmentValues::current.percentageHp, 9.6f);
  gun->UseEquipment(bag, 1);
  EquipmentValues::CaculateData();
  // Two items of one kind add up: 10 from the rank-1 gun and 10 x 1.4 = 14 from the rank-3 gun.
  EXPECT_FLOAT_EQ(EquipmentValues::current.percentageDamage, 24.0f);
  // The total is shared state that outlives the test, so it is cleared for the tests that follow.
  EquipmentValues::current = {};
}

}  // namespace
