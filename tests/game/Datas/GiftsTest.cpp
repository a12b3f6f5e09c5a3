// Gifts, packs and reward lists.
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Gifts/EquipmentGift.h"
#include "Scripts/Datas/Gifts/GoldGift.h"
#include "Scripts/Datas/Gifts/HeroGift.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/EquipmentPreview.h"
#include "Scripts/Others/ImageUI.h"
#include "Templates/UiTemplates.h"
#include "game/Datas/ContentTestSupport.h"

#include <engine/render/Sprite.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>

namespace {

// Checks how gifts are built from assets and what using them saves. A gift asset is a template
// with a count, a pack pairs an asset with its own count, and reward lists pick packs by
// difficulty or zone. GetGift turns a pack into a separate gift, whose Use then writes to the
// player's data. Tests for items and heroes first install a registry with just the records they
// need.
class GiftsTest : public contenttest::ContentTest {
 public:
  // The test keeps ownership of the asset. Packs receive a plain pointer to it, so the asset has
  // to outlive them.
  template <typename G>
  static std::unique_ptr<G> Asset(std::int32_t count) {
    auto gift = std::make_unique<G>();
    gift->count = count;
    return gift;
  }
};

TEST_F(GiftsTest, APackGrantsItsOwnCountAndLeavesTheAssetUnchanged) {
  auto gold = Asset<GoldGift>(100);
  const GiftPack pack{gold.get(), 250};
  // The result is a new object that carries the pack's 250. Several packs can share one asset, so
  // writing the count into the asset would change the others.
  auto copy = pack.GetGift();
  EXPECT_EQ(copy->count, 250);
  EXPECT_EQ(gold->count, 100);
  GameDatas::Gold(10);
  copy->Use();
  // The gift adds to the balance and does not replace it: 10 + 250 = 260.
  EXPECT_EQ(GameDatas::Gold(), 260);
  // A pack without an asset gives null, so a caller has to check before using the result.
  EXPECT_EQ(GiftPack{}.GetGift(), nullptr);
}

TEST_F(GiftsTest, AnEquipmentGiftAddsOneItemWhateverItsCount) {
  auto registry = std::make_unique<ResourcesData>();
  auto wheel = std::make_unique<EquipmentDatabase>();
  wheel->equipmentID = EquipmentID::wheel;
  registry->equipmentDatabases.push_back(std::move(wheel));
  // Installed before the gift is used, because the gift finds its record by equipment identifier.
  ResourcesData::Use(std::move(registry));

  auto gift = Asset<EquipmentGift>(1);
  gift->equipmentID = EquipmentID::wheel;
  gift->rank = 4;
  // The pack asks for 3, yet one item of rank 4 is added. The count plays no part for equipment.
  GiftPack{gift.get(), 3}.GetGift()->Use();
  const auto items = GameDatas::GetEquipments(EquipmentID::wheel);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(GameDatas::GetRankEquipment(EquipmentID::wheel, items[0]), 4);
  EXPECT_EQ(GameDatas::GetLevelEquipment(EquipmentID::wheel, items[0]), 1);
  // The new item starts in the bag at level 1. A gift does not equip it.
  EXPECT_EQ(GameDatas::GetUsedEquipment(EquipmentID::wheel, items[0]), -1);
}

TEST_F(GiftsTest, AnEquipmentGiftIconShowsTheItemItGrants) {
  auto registry = std::make_unique<ResourcesData>();
  auto core = std::make_unique<EquipmentDatabase>();
  core->equipmentID = EquipmentID::core;
  core->icon = "gift_equipment";
  registry->equipmentDatabases.push_back(std::move(core));
  ResourcesData::Use(std::move(registry));
  // Must run before the lookup below, which finds templates by name.
  templates::RegisterUiTemplates();
  const engine::Template* source = engine::Templates::Find("GiftIcon_Equipment");
  ASSERT_NE(source, nullptr);
  auto* pool = engine::GameObject::Create("Pool");
  // The pool object stays inactive while the component gets its source list, so it is switched on
  // with the list already in place.
  pool->SetActive(false);
  pool->AddComponent<PoolingManager>()->sources = {source};
  pool->SetActive(true);
  auto* parent = engine::GameObject::Create("Icons");
  // Takes the lowest rank, a middle one and the highest, since the frame picture is chosen by
  // rank.
  for (int rank : {1, 4, 6}) {
    SCOPED_TRACE(rank);
    auto gift = Asset<EquipmentGift>(1);
    // Names the template registered with the pool above.
    gift->source = "GiftIcon_Equipment";
    gift->equipmentID = EquipmentID::core;
    gift->rank = rank;
    engine::GameObject* icon = gift->GetObject(&parent->transform());
    ASSERT_NE(icon, nullptr);
    auto* preview = icon->GetComponent<EquipmentPreview>();
    ASSERT_NE(preview, nullptr);
    // Level 1 matches the level a granted item starts with.
    EXPECT_EQ(preview->levelText->text(), "Lv. 1");
    ASSERT_NE(preview->icon->sprite(), nullptr);
    EXPECT_EQ(preview->icon->sprite()->name, "gift_equipment");
    const engine::ui::Image* frame = preview->rankUI->GetComponent<engine::ui::Image>();
    ASSERT_NE(frame->sprite(), nullptr);
    // The frame name ends in the rank number, so rank 4 expects equipment_rank_4.
    EXPECT_EQ(frame->sprite()->name, "equipment_rank_" + std::to_string(rank));
    // Switches the icon off so that the next rank starts without an active one from this pass.
    icon->SetActive(false);
  }
}

TEST_F(GiftsTest, AHeroGiftUnlocksTheHero) {
  auto registry = std::make_unique<ResourcesData>();
  // The registry holds this one hero, which makes the second hero below one without a record.
  registry->heroDatabases.push_back(HeroDatabase::Create(HeroID::brucy));
  ResourcesData::Use(std::move(registry));
  auto gift = Asset<HeroGift>(1);
  gift->heroID = HeroID::brucy;
  gift->Use();
  EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::brucy));
  gift->heroID = HeroID::matrix;  // no record: nothing happens
  gift->Use();
  EXPECT_FALSE(GameDatas::IsUnlockedHero(HeroID::matrix));
}

// The counts differ between lists, so each result shows which list was taken and that its order
// was kept. A difficulty outside the known values, here 7, gets the very hard list.
TEST_F(GiftsTest, VictoryRewardsChooseTheListOfTheDifficulty) {
  auto gold = Asset<GoldGift>(1);
  VictoryReward reward;
  reward.giftPacksEasy = {{gold.get(), 10}};
  reward.giftPacksHard = {{gold.get(), 20}, {gold.get(), 21}};
  reward.giftPacksVeryHard = {{gold.get(), 30}};
  const std::pair<GameLevel, std::vector<std::int32_t>> cases[] = {{GameLevel::normal, {10}},
                                                                    {GameLevel::hard, {20, 21}},
                                                                    {GameLevel::veryhard, {30}},
                                                                    {static_cast<GameLevel>(7), {30}}};
  for (const auto& [level, counts] : cases) {
    const auto gifts = reward.GetGifts(level);
    std::vector<std::int32_t> got;
    for (const auto& g : gifts) got.push_back(g->count);
    EXPECT_EQ(got, counts) << static_cast<int>(level);
  }
}

// Entry i of the list belongs to zone i + 2, so zone 2 reads entry 0 and zone 3 reads entry 1.
// Zone 1 would need entry -1 and zone 4 entry 2, and both give an empty list instead of reading
// out of range.
TEST_F(GiftsTest, ZoneRewardsStartAtZoneTwo) {
  auto gold = Asset<GoldGift>(1);
  ZoneReward reward;
  reward.zoneRewardStructs = {{{{gold.get(), 100}}}, {{{gold.get(), 200}, {gold.get(), 5}}}};
  ASSERT_EQ(reward.GetGifts(2).size(), 1u);
  EXPECT_EQ(reward.GetGifts(2)[0]->count, 100);
  EXPECT_EQ(reward.GetGifts(3).size(), 2u);
  EXPECT_TRUE(reward.GetGifts(1).empty());
  EXPECT_TRUE(reward.GetGifts(4).empty());
}

}  // namespace
