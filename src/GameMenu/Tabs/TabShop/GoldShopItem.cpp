/*
 * Sells a fixed amount of gold for gems: OnStart writes both labels once, and Buy adds the gold in
 * the callback it gives to UseGem.
 */
#include "GameMenu/Tabs/TabShop/GoldShopItem.h"

#include <string>

#include <engine/math/Saturate.h>

#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void GoldShopItem::OnStart() {
  if (bonusText) bonusText->text("+" + GameExtension::ToGrouped(bonus));
  if (priceText) priceText->text(StringFormat::Format("{0} {1}", {TextIcon::gem, std::to_string(price)}));
}

void GoldShopItem::Buy() {
  // Copied into the callback, so adding the gold does not depend on the row; only the pop effect
  // does.
  const std::int32_t gold = bonus;
  engine::Ref<GoldShopItem> self = this;
  GamePurchaser::UseGem(price, [self, gold] {
    GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), gold));
    if (GoldShopItem* item = self.get()) EffectManager::GoldPop(item->transform());
  });
}
