/*
 * Reads the shared hero statistics first, then this hero's timeMainSkill.
 */
#include "Scripts/Datas/Characters/MatrixData.h"

#include "Scripts/Datas/ContentReader.h"

void MatrixData::Read(ContentReader& reader) {
  HeroData::Read(reader);
  timeMainSkill = reader.Float("timeMainSkill");
}
