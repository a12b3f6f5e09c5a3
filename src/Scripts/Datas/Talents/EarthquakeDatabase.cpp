/*
 * Loads per-level ranges, counts and damage ratios and puts into a level's text just those chosen
 * for that level. ReadOwn fills the arrays the description draws on, so it comes first.
 */
#include "Scripts/Datas/Talents/EarthquakeDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void EarthquakeDatabase::ReadOwn(ContentReader& reader) {
  ranges = reader.Floats("ranges", levelMax);
  counts = reader.Ints("counts", levelMax);
  ratioDamages = reader.Floats("ratioDamages", levelMax);
}

std::string EarthquakeDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Count(At(counts, 1)), Ratio(At(ratioDamages, 1)), Range(At(ranges, 1))});
    case 2:
    case 5:
    case 6:
      // L picks the entry of the level at hand, so one line serves levels 2, 5 and 6.
      return StringFormat::Format(text, {Count(At(counts, L))});
    case 3:
      return StringFormat::Format(text, {Ratio(At(ratioDamages, 3))});
    case 4:
      return StringFormat::Format(text, {Range(At(ranges, 4))});
    default:
      return text;
  }
}
