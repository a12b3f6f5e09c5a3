/*
 * Setup binds the slot to an item and draws it; the stored database pointer alone decides whether
 * the slot is busy.
 */
#include "GameMenu/Tabs/TabHeroes/EquipmentSlotItem.h"

#include "GameMenu/Boards/BoardEquipmentInfomation/BoardEquipmentInfomation.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/StringFormat.h"

void EquipmentSlotItem::Setup(const EquipmentDatabase* database, const std::string& id) {
  database_ = database;
  id_ = id;
  // Switched before the null return, so emptying the slot also hides activeObj.
  ShowObject(activeObj, database != nullptr);
  if (!database) return;
  const EquipmentProperty property = database->GetEquipmentProperty(id);
  if (icon) {
    icon->sprite(database->icon);
    icon->SetNativeSize();
  }
  if (levelText) levelText->text(StringFormat::Format("Lv. {0}", {std::to_string(property.level)}));
  // Ranks start at 1 and indexes at 0, so rank 1 takes index 0.
  if (rankUI) rankUI->SetIndex(property.rank - 1);
}

void EquipmentSlotItem::Select() {
  if (busy()) BoardEquipmentInfomation::Open(database_, id_);
}
