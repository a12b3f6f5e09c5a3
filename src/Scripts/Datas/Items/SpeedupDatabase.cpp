/*
 * Loads, describes and triggers an item that acts for a time; the authored seconds are scaled by
 * level only when read through TimeSpeedup.
 */
#include "Scripts/Datas/Items/SpeedupDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/Items/IItemStage.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

void SpeedupDatabase::ReadOwn(ContentReader& reader) {
  timeSpeedup = reader.Float("timeSpeedup");
}

std::string SpeedupDatabase::describe() const {
  return StringFormat::Format(DescribeText(), {GameExtension::ToColor(TimeSpeedup(), TextColor::timeColor)});
}

bool SpeedupDatabase::Use() const {
  IItemStage* stage = Stage();
  // Without a stage the test stops at the null pointer and the use reports false.
  return stage && stage->UseSpeedup(*this);
}
