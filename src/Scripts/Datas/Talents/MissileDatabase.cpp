/*
 * Loads per-level damage ratios and counts. Levels 1 and 3 describe the count, levels 2, 4 and 5
 * the ratio, and level 6 both.
 */
#include "Scripts/Datas/Talents/MissileDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void MissileDatabase::ReadOwn(ContentReader& reader) {
  ratioDamages = reader.Floats("ratioDamages", levelMax);
  counts = reader.Ints("counts", levelMax);
}

std::string MissileDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
    case 3:
      return StringFormat::Format(text, {Count(At(counts, L))});
    case 2:
    case 4:
    case 5:
      return StringFormat::Format(text, {Ratio(At(ratioDamages, L))});
    case 6:
      // The ratio goes first; the values are told apart by position alone.
      return StringFormat::Format(text, {Ratio(At(ratioDamages, 6)), Count(At(counts, 6))});
    default:
      return text;
  }
}
