/*
 * Reads the shared hero statistics, then timeMainSkill on top of them.
 */
#include "Scripts/Datas/Characters/MikeData.h"

#include "Scripts/Datas/ContentReader.h"

void MikeData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
