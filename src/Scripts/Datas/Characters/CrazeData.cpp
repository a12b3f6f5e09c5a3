/*
 * Reads the shared drone fields, then the skill's time and damage.
 */
#include "Scripts/Datas/Characters/CrazeData.h"

#include "Scripts/Datas/ContentReader.h"

void CrazeData::Read(ContentReader& reader) {
  DroneData::Read(reader);
  timeSkill = reader.Float("timeSkill");
  damageSkill = reader.Float("damageSkill");
}
