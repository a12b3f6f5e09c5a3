/*
 * Reads the time between actions through the base, then the healing percentage.
 */
#include "Scripts/Datas/Characters/VehicleHealData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleHealData::Read(ContentReader& reader) {
  VehicleAutoData::Read(reader);
  percentageHeal = reader.Float("percentageHeal");
}
