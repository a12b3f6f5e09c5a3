/*
 * Reads the shared drone fields, then the two skill values.
 */
#include "Scripts/Datas/Characters/BlumData.h"

#include "Scripts/Datas/ContentReader.h"

void BlumData::Read(ContentReader& reader) {
  DroneData::Read(reader);
  timeSkill = reader.Float("timeSkill");
  rangeSkill = reader.Float("rangeSkill");
}
