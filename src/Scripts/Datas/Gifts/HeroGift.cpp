/*
 * Reads which hero a gift stands for and unlocks it through its record; without a record, using
 * the gift does nothing.
 */
#include "Scripts/Datas/Gifts/HeroGift.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/ResourcesData.h"

void HeroGift::ReadOwn(ContentReader& reader) {
  heroID = reader.Enum(kHeroIDNames, "heroID");
  if (reader.ok() && heroID == HeroID::none) reader.Error("field \"heroID\" is none");
}

void HeroGift::Use() const {
  if (const HeroDatabase* record = ResourcesData::GetHeroDatabase(heroID)) record->Unlock();
}
