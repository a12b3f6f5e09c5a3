/*
 * Fills the common hero statistics, then adds this hero's timeMainSkill.
 */
#include "Scripts/Datas/Characters/MeganData.h"

#include "Scripts/Datas/ContentReader.h"

void MeganData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
