/*
 * Reads the angel's base heal and shield time, describes them scaled by level and passes its use
 * to the running stage.
 */
#include "Scripts/Datas/Items/AngelDatabase.h"

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/Items/IItemStage.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

void AngelDatabase::ReadOwn(ContentReader& reader) {
  damageHeal = reader.Float("damageHeal");
  timeShield = reader.Float("timeShield");
}

std::string AngelDatabase::describe() const {
  // The order of the values must match the text's placeholders: heal, then shield time.
  return StringFormat::Format(DescribeText(), {GameExtension::ToColor(DamageHeal(), TextColor::hpColor),
                                     GameExtension::ToColor(TimeShield(), TextColor::timeColor)});
}

bool AngelDatabase::Use() const {
  IItemStage* stage = Stage();
  // Without a stage this is false and nothing is applied.
  return stage && stage->UseAngel(*this);
}
