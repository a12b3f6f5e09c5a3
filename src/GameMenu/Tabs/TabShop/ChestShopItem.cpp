/*
 * Sells equipment chests and draws their contents. BuyX1 and BuyX10 give GamePurchaser::UseGem a
 * callback that runs Claim with the count; Claim draws a kind and a rank for each item, creates it
 * and passes the whole list to the popup.
 */
#include "GameMenu/Tabs/TabShop/ChestShopItem.h"

#include <string>

#include <engine/core/Random.h>
#include <engine/math/Saturate.h>

#include "GameMenu/Boards/PopupChest/PopupChestEquipment.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void ChestShopItem::Setup() {
  const auto price = [](int count, std::int32_t gems) {
    return StringFormat::Format("Open x{0}\n<size=120%>{1} {2}", {std::to_string(count), TextIcon::gem, std::to_string(gems)});
  };
  if (priceTextX1) priceTextX1->text(price(1, priceX1));
  if (priceTextX10) priceTextX10->text(price(10, priceX10));
}

void ChestShopItem::BuyX1() {
  // The callback holds a Ref instead of `this`, so it can test that the chest still exists before
  // it touches it.
  engine::Ref<ChestShopItem> self = this;
  GamePurchaser::UseGem(priceX1, [self] {
    if (ChestShopItem* chest = self.get()) chest->Claim(1);
  });
}

void ChestShopItem::BuyX10() {
  engine::Ref<ChestShopItem> self = this;
  GamePurchaser::UseGem(priceX10, [self] {
    if (ChestShopItem* chest = self.get()) chest->Claim(10);
  });
}

// Adds up the weights and returns the first rank whose running sum exceeds r. Weights 70, 20 and
// 10 for ranks 1, 2 and 3 give the sums 70, 90 and 100: a draw of 69 gives rank 1, 70 gives rank 2
// and 95 gives rank 3. An entry of weight 0 does not raise the sum, so it is not drawn.
std::int32_t ChestShopItem::RankOf(const std::vector<BonusChestShop>& weights, std::int32_t r) {
  std::int32_t sum = 0;
  for (const BonusChestShop& b : weights) {
    sum = engine::SatAdd(sum, b.percentage);
    if (r < sum) return b.rank;
  }
  return 1;
}

std::int32_t ChestShopItem::GetRankRandom() const {
  std::int32_t total = 0;
  for (const BonusChestShop& b : bonus) total = engine::SatAdd(total, b.percentage);
  // With no weights, or only zeros, there is no range to draw from.
  if (total <= 0) return 1;
  return RankOf(bonus, engine::Random::Range(0, total));
}

void ChestShopItem::Claim(int count) {
  const auto& kinds = ResourcesData::GetEquipmentDatabases();
  // Without kinds the index draw below would have nothing to choose from.
  if (kinds.empty()) return;
  std::vector<PopupChestEquipment::Item> items;
  for (int i = 0; i < count; ++i) {
    const EquipmentDatabase* kind = kinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))].get();
    // The item is created first, because its properties are looked up by the id this returns.
    const std::string id = kind->CreateEquipment(GetRankRandom());
    items.emplace_back(kind, kind->GetEquipmentProperty(id));
  }
  if (auto* popup = Popup_UIs::OpenPopup<PopupChestEquipment>("PopupChestEquipment")) popup->Setup(std::move(items), vip);
}
