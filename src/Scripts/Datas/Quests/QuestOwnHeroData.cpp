/*
 * Measures the quest by counting the unlocked heroes in the content registry on each call.
 */
#include "Scripts/Datas/Quests/QuestOwnHeroData.h"

#include "Scripts/Datas/ResourcesData.h"

std::int32_t QuestOwnHeroData::current() const {
  std::int32_t count = 0;
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero && hero->unlocked()) ++count;
  return count;
}
