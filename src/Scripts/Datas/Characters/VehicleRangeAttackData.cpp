/*
 * Reads the damage, range and attack interval that the range attacking kinds share.
 */
#include "Scripts/Datas/Characters/VehicleRangeAttackData.h"

#include "Scripts/Datas/ContentReader.h"

void VehicleRangeAttackData::Read(ContentReader& reader) {
  VehicleData::Read(reader);
  damage = reader.Float("damage");
  range = reader.Float("range");
  timeAttack = reader.Float("timeAttack");
}
