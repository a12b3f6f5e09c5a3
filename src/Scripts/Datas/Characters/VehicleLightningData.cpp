/*
 * Reads nothing beyond the range attack values damage, range and timeAttack.
 */
#include "Scripts/Datas/Characters/VehicleLightningData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleLightningData::Read(ContentReader& reader) {
  VehicleRangeAttackData::Read(reader);
}
