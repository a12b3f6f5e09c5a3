/*
 * Reads the axe talent's values and fills its description for a given level, with one damage ratio
 * for the whole talent and per-level lists beside it.
 */
#include "Scripts/Datas/Talents/AxeDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void AxeDatabase::ReadOwn(ContentReader& reader) {
  ratioDamage = reader.Float("ratioDamage");
  countAxes = reader.Ints("countAxes", levelMax);
  sizeAxes = reader.Floats("sizeAxes", levelMax);
}

std::string AxeDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  // Level 1 fills in count and ratio, levels 2, 4 and 6 only their count; other levels return the
  // text unformatted.
  switch (level) {
    case 1:
      return StringFormat::Format(text, {Count(At(countAxes, 1)), Ratio(ratioDamage)});
    case 2:
    case 4:
    case 6:
      return StringFormat::Format(text, {Count(At(countAxes, L))});
    default:
      return text;
  }
}
