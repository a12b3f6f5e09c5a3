/*
 * Shows one ItemDatabase entry and sells copies and levels of it for gems. The row keeps no
 * quantity or level of its own: Buy and Upgrade write to the entry, and the two item events run
 * Setup, which reads everything back. `database` has to be set before OnStart for the first
 * drawing; while it is null, Setup, Buy and Upgrade return at once.
 */
#include "GameMenu/Tabs/TabShop/SupportItemShopElement.h"

#include <string>

#include <engine/math/Saturate.h>

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void SupportItemShopElement::OnStart() {
  Setup();
  // The listener does not look at which item changed, so the row redraws for a change to another
  // item too.
  events_.Listen({EventID::QuantityItemChanged, EventID::LevelItemChanged}, [this] { Setup(); });
}

void SupportItemShopElement::Setup() {
  const ItemDatabase* item = database;
  if (!item) return;
  if (titleText) titleText->text(item->itemName());
  if (levelText)
    levelText->text(StringFormat::Format("Level: {0}<size=120%>/{1}",
                                         {std::to_string(item->level()), std::to_string(ItemDatabase::levelMax)}));
  if (quantityText) quantityText->text(std::to_string(item->quantity()));
  if (describeText) describeText->text(item->describe());
  if (icon) {
    icon->sprite(item->icon);
    // The native size comes from the sprite, so it is set after the sprite.
    icon->SetNativeSize();
  }
  if (priceText) priceText->text(StringFormat::Format("{0} {1}", {TextIcon::gem, std::to_string(item->price)}));
  if (priceUpgradeText)
    priceUpgradeText->text(StringFormat::Format("{0} {1}", {TextIcon::gem, std::to_string(item->priceUpgrade())}));
  ShowObject(buttonUpgrade, !item->isMaxLevel());
  ShowObject(maxObj, item->isMaxLevel());
}

void SupportItemShopElement::Buy() {
  const ItemDatabase* item = database;
  if (!item) return;
  // The callback captures the entry and not the row, so it works without the row, but the entry
  // must live until the purchase ends.
  GamePurchaser::UseGem(item->price, [item] { item->quantity(engine::SatAdd(item->quantity(), 1)); });
}

void SupportItemShopElement::Upgrade() {
  const ItemDatabase* item = database;
  // Past level 20 there is nothing to buy, whatever calls this.
  if (!item || item->isMaxLevel()) return;
  // The price is the one at the tap, while the level to raise is read when the callback runs.
  GamePurchaser::UseGem(item->priceUpgrade(), [item] { item->level(engine::SatAdd(item->level(), 1)); });
}
