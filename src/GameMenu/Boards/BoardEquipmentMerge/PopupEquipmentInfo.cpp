/*
 * Writes a kind's name, then the level limit of the given rank with the bonuses below it, all from
 * the property passed in.
 */
#include "GameMenu/Boards/BoardEquipmentMerge/PopupEquipmentInfo.h"

#include <string>

#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"

void PopupEquipmentInfo::Setup(const EquipmentDatabase* database, EquipmentProperty property) {
  // Without a kind the labels keep their last text.
  if (!database) return;
  if (nameText) nameText->text(database->equipmentName);
  if (describeText)
    describeText->text(StringFormat::Format("{0}: {1}", {language::LanguageManager::GetText("level_limited"),
                                                         std::to_string(EquipmentDatabase::GetLevelMax(property.rank))}) +
                       "\n" + database->GetDescribes(property, false));
}
