/*
 * Loads one laser count and per-level damage ratios, ranges and sizes, then fills each level's
 * text from them. The sizes take no part in the texts.
 */
#include "Scripts/Datas/Talents/LaserVortexDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void LaserVortexDatabase::ReadOwn(ContentReader& reader) {
  // A single number for all levels, so it is read with Int and used without a level lookup.
  countLaser = reader.Int("countLaser");
  ratioDamages = reader.Floats("ratioDamages", levelMax);
  ranges = reader.Floats("ranges", levelMax);
  sizes = reader.Floats("sizes", levelMax);
}

std::string LaserVortexDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Count(countLaser), Count(At(ranges, 1)), Ratio(At(ratioDamages, 1))});
    case 3:
    case 5:
      return StringFormat::Format(text, {Range(At(ranges, L))});
    case 4:
      return StringFormat::Format(text, {Ratio(At(ratioDamages, 4))});
    case 6:
      return StringFormat::Format(text, {Range(At(ranges, 6)), Ratio(At(ratioDamages, 6))});
    // Level 2 lands here and keeps its text without values.
    default:
      return text;
  }
}
