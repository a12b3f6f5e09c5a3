/*
 * Reads the shared hero statistics, followed by the skill's duration.
 */
#include "Scripts/Datas/Characters/ThroneData.h"

#include "Scripts/Datas/ContentReader.h"

void ThroneData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
