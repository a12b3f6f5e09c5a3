/*
 * Loads one whole-number percentage per level and inserts the one for the asked level into its
 * text.
 */
#include "Scripts/Datas/Talents/EnergyCubeDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void EnergyCubeDatabase::ReadOwn(ContentReader& reader) {
  percentageReduceReloads = reader.Ints("percentageReduceReloads", levelMax);
}

std::string EnergyCubeDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Percentage(At(percentageReduceReloads, L))});
    // Outside levels 1 to 6 the text goes back without a value.
    default:
      return text;
  }
}
