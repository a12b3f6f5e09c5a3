/*
 * Reads the burn time and damage, passing 10 with each, like the fields' initial values.
 */
#include "Scripts/Datas/Characters/VehicleBurnData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleBurnData::Read(ContentReader& reader) {
  VehicleData::Read(reader);
  timeBurn = reader.Float("timeBurn", 10.0f);
  damageBurn = reader.Float("damageBurn", 10.0f);
}
