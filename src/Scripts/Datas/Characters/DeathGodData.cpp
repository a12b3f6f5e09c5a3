/*
 * Reads the shared hero fields, then this hero's own timeMainSkill.
 */
#include "Scripts/Datas/Characters/DeathGodData.h"

#include "Scripts/Datas/ContentReader.h"

void DeathGodData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
