/*
 * Measures the quest by counting the unlocked drones in the content registry on each call.
 */
#include "Scripts/Datas/Quests/QuestOwnDroneData.h"

#include "Scripts/Datas/ResourcesData.h"

std::int32_t QuestOwnDroneData::current() const {
  std::int32_t count = 0;
  for (const auto& drone : ResourcesData::GetDroneDatabases())
    if (drone && drone->unlocked()) ++count;
  return count;
}
