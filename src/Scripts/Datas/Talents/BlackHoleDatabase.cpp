/*
 * Reads the black hole talent's values and puts those that matter at a level into its description.
 */
#include "Scripts/Datas/Talents/BlackHoleDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

// levelMax must be set before this runs, as it is passed along with both per-level lists.
void BlackHoleDatabase::ReadOwn(ContentReader& reader) {
  ratioDamage = reader.Float("ratioDamage");
  timeImpact = reader.Float("timeImpact");
  countBlackHoles = reader.Ints("countBlackHoles", levelMax);
  ranges = reader.Floats("ranges", levelMax);
}

std::string BlackHoleDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  // Level 1 fills in four values; after that, levels 2 and 4 give the range and levels 3, 5 and 6
  // the count.
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Count(At(countBlackHoles, 1)), Range(At(ranges, 1)), Ratio(ratioDamage), Time(timeImpact)});
    case 2:
    case 4:
      return StringFormat::Format(text, {Range(At(ranges, L))});
    case 3:
    case 5:
    case 6:
      return StringFormat::Format(text, {Count(At(countBlackHoles, L))});
    default:
      return text;
  }
}
