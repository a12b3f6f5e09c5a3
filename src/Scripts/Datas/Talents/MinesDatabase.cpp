/*
 * Loads one damage ratio and per-level mine counts and ranges, then fills a level's text with the
 * values picked for it.
 */
#include "Scripts/Datas/Talents/MinesDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void MinesDatabase::ReadOwn(ContentReader& reader) {
  ratioDamage = reader.Float("ratioDamage");
  countMines = reader.Ints("countMines", levelMax);
  ranges = reader.Floats("ranges", levelMax);
}

std::string MinesDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Count(At(countMines, 1)), Time(timeLife), Ratio(ratioDamage), Range(At(ranges, 1))});
    case 2:
    case 4:
      return StringFormat::Format(text, {Count(At(countMines, L))});
    case 3:
    case 5:
      return StringFormat::Format(text, {Range(At(ranges, L))});
    case 6:
      // Range comes before count here, while level 1 starts with the count. The values carry no
      // names, so each list has to keep the order its text expects.
      return StringFormat::Format(text, {Range(At(ranges, 6)), Count(At(countMines, 6))});
    default:
      return text;
  }
}
