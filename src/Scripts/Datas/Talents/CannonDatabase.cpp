/*
 * Reads the per-level bullet counts and fills the level's count into its description.
 */
#include "Scripts/Datas/Talents/CannonDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void CannonDatabase::ReadOwn(ContentReader& reader) {
  countBullets = reader.Ints("countBullets", levelMax);
}

std::string CannonDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  // Adding a seventh level needs a case here as well as a longer list, or its text stays
  // unformatted.
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Count(At(countBullets, L))});
    default:
      return text;
  }
}
