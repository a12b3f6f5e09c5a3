/*
 * Reads the shared drone fields, then the attack's freeze time and the skill's freeze time, reach
 * and damage.
 */
#include "Scripts/Datas/Characters/FronzyData.h"

#include "Scripts/Datas/ContentReader.h"

void FronzyData::Read(ContentReader& reader) {
  DroneData::Read(reader);
  timeFreeze = reader.Float("timeFreeze");
  timeFreezeSkill = reader.Float("timeFreezeSkill");
  rangeFreezeSkill = reader.Float("rangeFreezeSkill");
  damageSkill = reader.Float("damageSkill");
}
