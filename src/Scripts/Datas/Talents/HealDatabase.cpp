/*
 * Loads a single heal ratio, so the number put into the texts of levels 1 to 6 is the same.
 */
#include "Scripts/Datas/Talents/HealDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Others/StringFormat.h"

void HealDatabase::ReadOwn(ContentReader& reader) {
  ratioHealWithMaxHp = reader.Float("ratioHealWithMaxHp");
}

std::string HealDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text = DescribeText(level);
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      // The ratio is shown times 100: 0.25 is passed on as 25.
      return StringFormat::Format(text, {Health(ratioHealWithMaxHp * 100.0f)});
    default:
      return text;
  }
}
