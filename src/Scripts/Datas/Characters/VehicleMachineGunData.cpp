/*
 * Takes just the range attack values; this kind adds none.
 */
#include "Scripts/Datas/Characters/VehicleMachineGunData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleMachineGunData::Read(ContentReader& reader) {
  VehicleRangeAttackData::Read(reader);
}
