/*
 * Reads the shared drone values, then the skill's damage and its tornado count.
 */
#include "Scripts/Datas/Characters/TornadoData.h"

#include "Scripts/Datas/ContentReader.h"

void TornadoData::Read(ContentReader& reader) {
  DroneData::Read(reader);
  damageSkill = reader.Float("damageSkill");
  countTornadoSkill = reader.Int("countTornadoSkill");
}
