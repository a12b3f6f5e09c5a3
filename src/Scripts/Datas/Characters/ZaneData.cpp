/*
 * Reads the shared hero statistics and then this hero's timeMainSkill.
 */
#include "Scripts/Datas/Characters/ZaneData.h"

#include "Scripts/Datas/ContentReader.h"

void ZaneData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
