/*
 * Setup remembers which item the row shows and draws its current property; the change event calls
 * Setup again when its key names that item.
 */
#include "GameMenu/Tabs/TabHeroes/EquipmentInventoryItem.h"

#include "GameMenu/Boards/BoardEquipmentInfomation/BoardEquipmentInfomation.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/StringFormat.h"

void EquipmentInventoryItem::OnStart() {
  events_.ListenPayload({EventID::EquipmentChanged}, [this](const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type, so such an event is
    // ignored instead of throwing.
    const auto* key = std::any_cast<EquipmentKey>(&payload);
    if (database_ && key && key->first == database_->equipmentID && key->second == id_) Setup(database_, id_);
  });
}

void EquipmentInventoryItem::Setup(const EquipmentDatabase* database, const std::string& id) {
  database_ = database;
  id_ = id;
  if (!database) return;
  const EquipmentProperty property = database->GetEquipmentProperty(id);
  if (icon) {
    icon->sprite(database->icon);
    icon->SetNativeSize();
  }
  if (levelText) levelText->text(StringFormat::Format("Lv. {0}", {std::to_string(property.level)}));
  // Rank 1 takes index 0, rank 3 index 2.
  if (rankUI) rankUI->SetIndex(property.rank - 1);
  // A slot of -1 means the item is not equipped.
  ShowObject(selectedObj, property.slotEquipped != -1);
}

void EquipmentInventoryItem::Select() { BoardEquipmentInfomation::Open(database_, id_); }
