/*
 * Fills one slot's picture from an item and tells the board's rows whether an item is in the slot
 * or could merge with it. Setup by id stores the kind and id, then hands the saved property to the
 * overload that draws it. A tap just asks the board to remove the slot.
 */
#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergePreview.h"

#include <any>

#include "GameMenu/Boards/BoardEquipmentMerge/BoardEquipmentMerge.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/StringFormat.h"

void EquipmentMergePreview::OnCreate() { board_ = GetComponentInParent<BoardEquipmentMerge>(true); }

void EquipmentMergePreview::OnStart() {
  events_.ListenPayload({EventID::EquipmentChanged}, [this](const std::any& payload) {
    const auto* key = std::any_cast<EquipmentKey>(&payload);
    if (database_ && key && key->first == database_->equipmentID && key->second == id_) Setup(database_, id_);
  });
}

void EquipmentMergePreview::Setup(const EquipmentDatabase* database, const std::string& id) {
  database_ = database;
  id_ = id;
  if (!database) {
    property_ = {};
    ShowObject(activeObj, false);
    return;
  }
  Setup(database->GetEquipmentProperty(id));
}

void EquipmentMergePreview::Setup(EquipmentProperty property) {
  property_ = property;
  // The icon comes from the kind, so this overload needs one set beforehand; on an empty slot the
  // property is stored but not drawn.
  if (!database_) return;
  if (icon) {
    icon->sprite(database_->icon);
    icon->SetNativeSize();
  }
  if (levelText) levelText->text(StringFormat::Format("Lv. {0}", {std::to_string(property.level)}));
  if (rankUI) rankUI->SetIndex(property.rank - 1);
  ShowObject(activeObj, true);
}

// An empty slot matches nothing, not even a null kind.
bool EquipmentMergePreview::IsMatch(const EquipmentDatabase* database, const std::string& id) const {
  return database_ && database_ == database && id_ == id;
}

bool EquipmentMergePreview::CanMerge(const EquipmentDatabase* database, const std::string& id) const {
  return database_ && database && database_ == database && database->GetEquipmentProperty(id).rank == property_.rank;
}

void EquipmentMergePreview::Select() {
  if (BoardEquipmentMerge* b = board_.get()) b->Remove(this);
}
