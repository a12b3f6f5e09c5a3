/*
 * Reads the shared drone fields, then the skill's time and healing.
 */
#include "Scripts/Datas/Characters/CoronData.h"

#include "Scripts/Datas/ContentReader.h"

void CoronData::Read(ContentReader& reader) {
  DroneData::Read(reader);
  timeSkill = reader.Float("timeSkill");
  damageHeal = reader.Float("damageHeal");
}
