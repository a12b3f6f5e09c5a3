/*
 * Loads one range per level and puts the asked level's range into its text.
 */
#include "Scripts/Datas/Talents/MagnetDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void MagnetDatabase::ReadOwn(ContentReader& reader) {
  ranges = reader.Floats("ranges", levelMax);
}

std::string MagnetDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Range(At(ranges, L))});
    // A level outside 1 to 6 gets the text without a range.
    default:
      return text;
  }
}
