/*
 * Counts the vehicles that have reached the authored level.
 */
#include "Scripts/Datas/Quests/QuestReachLevelVehicleData.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/ResourcesData.h"

std::int32_t QuestReachLevelVehicleData::current() const {
  std::int32_t count = 0;
  // With level 10 wanted, vehicles at 9, 10 and 12 count as 2.
  for (const auto& vehicle : ResourcesData::GetVehicleDatabases())
    if (vehicle && vehicle->level() >= level) ++count;
  return count;
}

void QuestReachLevelVehicleData::ReadOwn(ContentReader& reader) { level = reader.Int("level"); }
