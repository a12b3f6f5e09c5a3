/*
 * Reads three per-level lists for the chain saw talent and builds the description of a level from
 * its text and values.
 */
#include "Scripts/Datas/Talents/ChainSawDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

// All three lists are read with levelMax, so it must be set before this call.
void ChainSawDatabase::ReadOwn(ContentReader& reader) {
  countSlashs = reader.Ints("countSlashs", levelMax);
  sizes = reader.Floats("sizes", levelMax);
  ranges = reader.Floats("ranges", levelMax);
}

std::string ChainSawDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  const std::int32_t L = level;
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return StringFormat::Format(text, {Health(At(countSlashs, L)), Speed(At(sizes, L) * 100.0f)});
    default:
      return text;
  }
}
