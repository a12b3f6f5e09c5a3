/*
 * The three fields read here are stored encoded, while the base's damage and maxHp are plain
 * floats.
 */
#include "Scripts/Datas/Characters/HeroData.h"

#include "Scripts/Datas/ContentReader.h"

void HeroData::Read(ContentReader& reader) {
  BaseData::Read(reader);
  maxSkill = reader.Int("maxSkill");
  timeLoadSkill = reader.Float("timeLoadSkill");
  damageMainSkill = reader.Float("damageMainSkill");
}
