/*
 * Counts the heroes that have reached the authored level.
 */
#include "Scripts/Datas/Quests/QuestReachLevelHeroData.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/ResourcesData.h"

std::int32_t QuestReachLevelHeroData::current() const {
  std::int32_t count = 0;
  // With level 5 wanted, heroes at 3, 5 and 8 count as 2.
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    if (hero && hero->level() >= level) ++count;
  return count;
}

void QuestReachLevelHeroData::ReadOwn(ContentReader& reader) { level = reader.Int("level"); }
