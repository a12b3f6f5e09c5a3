/*
 * Loads one damage ratio and per-level counts and ranges. Level 1's text gives load time, count
 * and ratio, and levels 2 to 6 give just the count.
 */
#include "Scripts/Datas/Talents/LightningDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void LightningDatabase::ReadOwn(ContentReader& reader) {
  ratioDamage = reader.Float("ratioDamage");
  countLightnings = reader.Ints("countLightnings", levelMax);
  // Loaded with the rest, though the texts do not show it.
  ranges = reader.Floats("ranges", levelMax);
}

std::string LightningDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Time(timeLoad), Count(At(countLightnings, 1)), Ratio(ratioDamage)});
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Count(At(countLightnings, L))});
    default:
      return text;
  }
}
