/*
 * Reads per-level bomb counts and damage ratios and fills both into the description of the level
 * asked for.
 */
#include "Scripts/Datas/Talents/BombDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void BombDatabase::ReadOwn(ContentReader& reader) {
  ratioDamages = reader.Floats("ratioDamages", levelMax);
  counts = reader.Ints("counts", levelMax);
}

std::string BombDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  // Levels 1 to 6 share one pattern, count first and then ratio; any other level gets its text
  // back unformatted.
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Count(At(counts, L)), Ratio(At(ratioDamages, L))});
    default:
      return text;
  }
}
