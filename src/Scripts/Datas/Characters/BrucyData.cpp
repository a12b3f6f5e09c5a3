/*
 * Reads the shared hero fields, then this hero's own timeMainSkill.
 */
#include "Scripts/Datas/Characters/BrucyData.h"

#include "Scripts/Datas/ContentReader.h"

void BrucyData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
