/*
 * Reads the time between actions, then the duration of each shield.
 */
#include "Scripts/Datas/Characters/VehicleShieldData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleShieldData::Read(ContentReader& reader) {
  VehicleAutoData::Read(reader);
  timeShield = reader.Float("timeShield");
}
