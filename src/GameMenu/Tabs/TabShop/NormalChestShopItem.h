#pragma once
// The shop's normal chest: for gems, and free after a rewarded video once
// every `timeGetAds` hours. Only one of its two buttons shows at a time.
#include <cstdint>

#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/Tabs/TabShop/ChestShopItem.h"
#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/Others/DateTime.h"

class NormalChestShopItem : public ChestShopItem {
 public:
  engine::Ref<engine::GameObject> buttonOpenByGem;
  engine::Ref<engine::GameObject> buttonOpenByAds;
  std::int32_t timeGetAds = 5;  // hours between two free chests

  static DateTime timeGetAdsTarget();
  void Setup() override;
  void OpenWithAds();

 protected:
  void OnStart() override;

 private:
  EventRefresh events_;
};
