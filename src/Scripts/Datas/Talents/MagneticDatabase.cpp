/*
 * Loads one damage ratio and a range per level. The ratio does not change with the level, so level
 * 1 states it with the load time and levels 2 to 6 state just their range.
 */
#include "Scripts/Datas/Talents/MagneticDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void MagneticDatabase::ReadOwn(ContentReader& reader) {
  ratioDamage = reader.Float("ratioDamage");
  ranges = reader.Floats("ranges", levelMax);
}

std::string MagneticDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Ratio(ratioDamage), Range(At(ranges, 1)), Time(timeLoad)});
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Range(At(ranges, L))});
    default:
      return text;
  }
}
