/*
 * Loads a talent's damage ratios, counts and sizes, then picks which of them each level's text
 * receives. ReadOwn has to run first, as the description draws on the arrays it fills.
 */
#include "Scripts/Datas/Talents/DrillShotDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void DrillShotDatabase::ReadOwn(ContentReader& reader) {
  ratioDamages = reader.Floats("ratioDamages", levelMax);
  countDrillShots = reader.Ints("countDrillShots", levelMax);
  sizes = reader.Floats("sizes", levelMax);
}

std::string DrillShotDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Time(timeLoad), Count(At(countDrillShots, 1)), Time(timeLife), Ratio(At(ratioDamages, 1))});
    case 2:
    case 4:
      return StringFormat::Format(text, {Count(At(countDrillShots, L))});
    case 5:
      return StringFormat::Format(text, {Ratio(At(ratioDamages, 5))});
    case 6:
      return StringFormat::Format(text, {Count(At(countDrillShots, 6)), Ratio(At(ratioDamages, 6))});
    // Level 3 has no case, so it gets its text without values, like a level outside 1 to 6.
    default:
      return text;
  }
}
