/*
 * Reads the range attack values, then how long a hit freezes.
 */
#include "Scripts/Datas/Characters/VehicleFreezeData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleFreezeData::Read(ContentReader& reader) {
  VehicleRangeAttackData::Read(reader);
  timeFreeze = reader.Float("timeFreeze");
}
