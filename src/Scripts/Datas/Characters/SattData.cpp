/*
 * Reads the shared drone values, then the skill's duration and damage.
 */
#include "Scripts/Datas/Characters/SattData.h"

#include "Scripts/Datas/ContentReader.h"

void SattData::Read(ContentReader& reader) {
  DroneData::Read(reader);
  timeSkill = reader.Float("timeSkill");
  damageSkill = reader.Float("damageSkill");
}
