/*
 * Loads one damage ratio and per-level ranges and rocket counts, then builds the level texts from
 * them. Level 1 takes four values, levels 2 to 6 take two.
 */
#include "Scripts/Datas/Talents/SuperCannonDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void SuperCannonDatabase::ReadOwn(ContentReader& reader) {
  // One ratio serves all levels, which is why level 1 alone passes it to its text.
  ratioDamage = reader.Float("ratioDamage");
  ranges = reader.Floats("ranges", levelMax);
  countRockets = reader.Ints("countRockets", levelMax);
}

std::string SuperCannonDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Time(timeLoad), Count(At(countRockets, 1)), Ratio(ratioDamage), Range(At(ranges, 1))});
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Range(At(countRockets, L)), Range(At(ranges, L))});
    default:
      return text;
  }
}
