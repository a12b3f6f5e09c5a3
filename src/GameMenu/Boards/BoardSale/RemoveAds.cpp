/*
 * Shows either the buy button or the owned mark from one saved flag; Claim just sets that flag,
 * and the RemoveAdsChanged listener brings the redraw.
 */
#include "GameMenu/Boards/BoardSale/RemoveAds.h"

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void RemoveAds::OnStart() {
  Setup();
  events_.Listen({EventID::RemoveAdsChanged}, [this] { Setup(); });
}

void RemoveAds::Setup() {
  const bool owned = GameDatas::RemoveAdsForever();
  ShowObject(buttonBuy, !owned);
  ShowObject(ownObj, owned);
}

void RemoveAds::Buy() { GamePurchaser::BuyProduct(productID, [] { Claim(); }); }

void RemoveAds::Claim() { GameDatas::RemoveAdsForever(true); }
