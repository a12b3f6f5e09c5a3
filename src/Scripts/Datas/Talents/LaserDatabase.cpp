/*
 * Loads per-level damage ratios, laser counts and sizes, then describes a level by its count, its
 * ratio or both. The sizes are loaded but do not appear in a text.
 */
#include "Scripts/Datas/Talents/LaserDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void LaserDatabase::ReadOwn(ContentReader& reader) {
  ratioDamages = reader.Floats("ratioDamages", levelMax);
  countLaser = reader.Ints("countLaser", levelMax);
  sizes = reader.Floats("sizes", levelMax);
}

std::string LaserDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Count(At(countLaser, 1))});
    case 2:
    case 4:
    case 5:
      return StringFormat::Format(text, {Ratio(At(ratioDamages, L))});
    case 6:
      return StringFormat::Format(text, {Ratio(At(ratioDamages, 6)), Count(At(countLaser, 6))});
    // Level 3 lands here and keeps its text without values.
    default:
      return text;
  }
}
