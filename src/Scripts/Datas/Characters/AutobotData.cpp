/*
 * Reads the shared hero fields, then this hero's own timeMainSkill.
 */
#include "Scripts/Datas/Characters/AutobotData.h"

#include "Scripts/Datas/ContentReader.h"

void AutobotData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
