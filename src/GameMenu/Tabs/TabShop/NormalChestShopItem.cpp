/*
 * Adds a timed free opening to the gem chest. One saved target time decides which button shows;
 * after the video OpenWithAds grants a chest and moves that time on, and the TimeGetAdsChestNormal
 * event runs Setup again.
 */
#include "GameMenu/Tabs/TabShop/NormalChestShopItem.h"

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/GameDatas.h"
#include "Shares/Advertisment/WatchAds.h"

DateTime NormalChestShopItem::timeGetAdsTarget() { return GameDatas::TimeGetAdsChestNormal(); }

void NormalChestShopItem::OnStart() {
  Setup();
  events_.Listen({EventID::TimeGetAdsChestNormal}, [this] { Setup(); });
}

void NormalChestShopItem::Setup() {
  ChestShopItem::Setup();
  const bool free = timeGetAdsTarget() < DateTime::Now();
  ShowObject(buttonOpenByAds, free);
  ShowObject(buttonOpenByGem, !free);
}

void NormalChestShopItem::OpenWithAds() {
  // One free chest per wait, whatever calls this.
  if (!(timeGetAdsTarget() < DateTime::Now())) return;
  engine::Ref<NormalChestShopItem> self = this;
  WatchAds::WatchRewardedVideo([self] {
    NormalChestShopItem* chest = self.get();
    if (!chest) return;
    chest->Claim(1);
    // Counted from the reward, not from the tap: with the default of 5, a chest granted at 12:00
    // sets the target to 17:00.
    GameDatas::TimeGetAdsChestNormal(DateTime::Now().AddHours(chest->timeGetAds));
  });
}
