/*
 * Loads one damage ratio and per-level bottle counts. Level 1's text takes four values, those of
 * levels 2 to 6 just the count.
 */
#include "Scripts/Datas/Talents/OilBottleDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void OilBottleDatabase::ReadOwn(ContentReader& reader) {
  ratioDamage = reader.Float("ratioDamage");
  countBottles = reader.Ints("countBottles", levelMax);
}

std::string OilBottleDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      // timeLoad and timeLife both go through Time, so only their place in the list tells them
      // apart.
      return StringFormat::Format(text, {Time(timeLoad), Yellow(At(countBottles, 1)), Ratio(ratioDamage), Time(timeLife)});
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Yellow(At(countBottles, L))});
    default:
      return text;
  }
}
