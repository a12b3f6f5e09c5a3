/*
 * Reads which drone a gift stands for and unlocks it through its record when the gift is used.
 */
#include "Scripts/Datas/Gifts/DroneGift.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/ResourcesData.h"

void DroneGift::ReadOwn(ContentReader& reader) {
  droneID = reader.Enum(kDroneIDNames, "droneID");
  // Both names are in the id table, so they parse, yet neither can be unlocked.
  if (reader.ok() && (droneID == DroneID::none || droneID == DroneID::comingSoon))
    reader.Error("field \"droneID\" names no drone");
}

void DroneGift::Use() const {
  if (const DroneDatabase* record = ResourcesData::GetDroneDatabase(droneID)) record->Unlock();
}
