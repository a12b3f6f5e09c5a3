/*
 * Extends the common hero read with this hero's timeMainSkill.
 */
#include "Scripts/Datas/Characters/RaphenData.h"

#include "Scripts/Datas/ContentReader.h"

void RaphenData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
