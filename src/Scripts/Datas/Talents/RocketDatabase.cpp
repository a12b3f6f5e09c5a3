/*
 * Loads per-level damage ratios, rocket counts and sizes, then fills each level's text with the
 * values picked for it. The sizes are loaded but stay out of the texts.
 */
#include "Scripts/Datas/Talents/RocketDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void RocketDatabase::ReadOwn(ContentReader& reader) {
  ratioDamages = reader.Floats("ratioDamages", levelMax);
  countRockets = reader.Ints("countRockets", levelMax);
  sizes = reader.Floats("sizes", levelMax);
}

std::string RocketDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Time(timeLoad), Count(At(countRockets, 1)), Ratio(At(ratioDamages, 1)), Time(timeLife)});
    case 2:
    case 4:
      return StringFormat::Format(text, {Count(At(countRockets, L))});
    case 5:
    case 6:
      return StringFormat::Format(text, {Ratio(At(ratioDamages, L))});
    // Level 3 lands here and keeps its text without values.
    default:
      return text;
  }
}
