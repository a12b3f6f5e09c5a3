/*
 * Reads the shared drone values, then the skill's damage and reach.
 */
#include "Scripts/Datas/Characters/ZaggData.h"

#include "Scripts/Datas/ContentReader.h"

void ZaggData::Read(ContentReader& reader) {
  DroneData::Read(reader);
  damageSkill = reader.Float("damageSkill");
  rangeSkill = reader.Float("rangeSkill");
}
