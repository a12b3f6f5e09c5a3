/*
 * Reads the root vehicle values, then the time between actions.
 */
#include "Scripts/Datas/Characters/VehicleAutoData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleAutoData::Read(ContentReader& reader) {
  VehicleData::Read(reader);
  timeAttack = reader.Float("timeAttack");
}
