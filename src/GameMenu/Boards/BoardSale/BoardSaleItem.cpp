/*
 * Sells the items its child elements describe. The elements are gathered once at creation, and Buy
 * turns them into a list of records and counts for the store callback.
 */
#include "GameMenu/Boards/BoardSale/BoardSaleItem.h"

#include <cstdint>
#include <utility>

#include <engine/scene/GameObject.h>

#include "GameMenu/Boards/BoardSale/SaleItemElement.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void BoardSaleItem::OnCreate() { elements = gameObject()->GetComponentsInChildren<SaleItemElement>(true); }

void BoardSaleItem::Buy() {
  // The bundle as it stands when bought: the grant does not need the board.
  std::vector<std::pair<const ItemDatabase*, std::int32_t>> bundle;
  for (const SaleItemElement* e : elements)
    if (e->database) bundle.emplace_back(e->database, e->count);
  GamePurchaser::BuyProduct(productID, [bundle] {
    // The quantity is read at grant time, so items gained or used since the click still count; the
    // sum stops at the integer maximum.
    for (const auto& [item, count] : bundle) item->quantity(engine::SatAdd(item->quantity(), count));
    GameNotice::PushNotice(language::LanguageManager::GetText("notice_purchaser_success"));
  });
}
