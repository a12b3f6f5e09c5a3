/*
 * Lights the badge if either the chest time has passed or the video count is below its maximum.
 */
#include "GameMenu/UIs/ShopMenuItemNotification.h"

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/DateTime.h"

bool ShopMenuItemNotification::NoticeActivate() {
  return GameDatas::TimeGetAdsChestNormal() < DateTime::Now() ||
         GameDatas::countWatchVideoShop() < GameDatas::maxCountWatchVideoShop;
}
