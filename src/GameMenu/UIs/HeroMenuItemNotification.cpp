/*
 * Answers whether the player can buy a level for at least one unlocked hero, stopping at the first
 * that qualifies. Gold equal to the price is enough: 500 gold lights the badge for a price of 500.
 */
#include "GameMenu/UIs/HeroMenuItemNotification.h"

#include "GameMenu/Boards/BoardHeroInfomation/BoardHeroInfomation.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"

bool HeroMenuItemNotification::NoticeActivate() {
  const int gold = GameDatas::Gold();
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero && hero->unlocked() && hero->level() < BoardHeroInfomation::kLevelMax && gold >= hero->priceUpgrade())
      return true;
  return false;
}
