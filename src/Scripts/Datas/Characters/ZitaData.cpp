/*
 * Fills the record from JSON, inherited fields first; countSpread alone of its two may be absent.
 */
#include "Scripts/Datas/Characters/ZitaData.h"

#include "Scripts/Datas/ContentReader.h"

void ZitaData::Read(ContentReader& reader) {
  DroneData::Read(reader);
  countSpread = reader.Int("countSpread", 8);
  timeSkill = reader.Float("timeSkill");
}
