/*
 * Reads the base statistics first, then the attack and skill-charge values that drones share.
 */
#include "Scripts/Datas/Characters/DroneData.h"

#include "Scripts/Datas/ContentReader.h"

void DroneData::Read(ContentReader& reader) {
  BaseData::Read(reader);
  timeAttack = reader.Float("timeAttack");
  range = reader.Float("range");
  maxSkill = reader.Int("maxSkill");
  timeLoadSkill = reader.Float("timeLoadSkill");
}
