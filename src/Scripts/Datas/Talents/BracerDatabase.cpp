/*
 * Reads one list of per-level percentages and fills the level's entry into its description.
 */
#include "Scripts/Datas/Talents/BracerDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void BracerDatabase::ReadOwn(ContentReader& reader) {
  percentageTimeIncrease = reader.Floats("percentageTimeIncrease", levelMax);
}

std::string BracerDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  // At takes the level itself, so level 3 is passed as 3, not 2; outside 1 to 6 the list is not
  // consulted.
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Percentage(At(percentageTimeIncrease, L))});
    default:
      return text;
  }
}
