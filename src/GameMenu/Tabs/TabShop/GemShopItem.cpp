/*
 * Shows a gem pack and pays out its purchases. OnCreate reads the bonus threshold that Setup
 * compares with the saved purchase count, and each CountBuyGemShopItemChanged event runs Setup
 * again. Buy copies the values the payout needs into the store callback, which calls the static
 * Claim, so the gems are paid even if the row is gone by then; only the pop effect needs the row.
 */
#include "GameMenu/Tabs/TabShop/GemShopItem.h"

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Purchaser/GamePurchaser.h"

std::int32_t GemShopItem::countBuy() const { return GameDatas::GetCountBuyGemShopItem(id); }

void GemShopItem::OnCreate() {
  countToBonus = static_cast<std::int32_t>(RemoteConfigClient::GetNumber(RemoteConfigID::count_to_bonus_gem_shop));
}

void GemShopItem::OnStart() {
  Setup();
  events_.Listen({EventID::CountBuyGemShopItemChanged}, [this] { Setup(); });
}

void GemShopItem::Setup() {
  const bool bonusNext = canGetBonus();
  // The bonus is printed twice because the extra equals the pack itself.
  if (bonusText)
    bonusText->text(bonusNext ? StringFormat::Format("+{0}\n<color=green><size=90%>(+{1})</size></color>",
                                                     {GameExtension::ToGrouped(bonus), GameExtension::ToGrouped(bonus)})
                              : "+" + GameExtension::ToGrouped(bonus));
  ShowObject(saleObj, bonusNext);
}

void GemShopItem::Buy() {
  const GemShopID pack = id;
  const std::int32_t gems = bonus, toBonus = countToBonus;
  engine::Ref<GemShopItem> self = this;
  GamePurchaser::BuyProduct(productID, [self, pack, gems, toBonus] {
    Claim(pack, gems, toBonus);
    if (GemShopItem* item = self.get()) EffectManager::GemPop(item->transform());
  });
}

void GemShopItem::Claim(GemShopID pack, std::int32_t gems, std::int32_t toBonus) {
  const std::int32_t bought = GameDatas::GetCountBuyGemShopItem(pack);
  // The count is read before it is raised, so it means earlier purchases. With `toBonus` 0 and a
  // pack of 500, the first purchase finds 0 and pays 1000, the second finds 1 and pays 500.
  const std::int32_t paid = bought == toBonus ? engine::SatMul(gems, 2) : gems;
  GameDatas::Gem(engine::SatAdd(GameDatas::Gem(), paid));
  GameDatas::SetCountBuyGemShopItem(pack, engine::SatAdd(bought, 1));
}
