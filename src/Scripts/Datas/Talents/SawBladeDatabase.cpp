/*
 * Loads one damage ratio and per-level saw counts. Level 1's text takes four values, those of
 * levels 2 to 6 just the count.
 */
#include "Scripts/Datas/Talents/SawBladeDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void SawBladeDatabase::ReadOwn(ContentReader& reader) {
  ratioDamage = reader.Float("ratioDamage");
  countSaws = reader.Ints("countSaws", levelMax);
}

std::string SawBladeDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      // Both times look alike once formatted, so load time must stay first and life time last.
      return StringFormat::Format(text, {Time(timeLoad), Yellow(At(countSaws, 1)), Ratio(ratioDamage), Time(timeLife)});
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Yellow(At(countSaws, L))});
    default:
      return text;
  }
}
