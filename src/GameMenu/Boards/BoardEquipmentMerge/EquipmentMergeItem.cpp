/*
 * Draws one list row from the saved property of an item and passes a tap to the board's
 * AddMaterial. A change to this item's saved data runs Setup again, while a change of the merge
 * slots redraws just the selection and lock markers. The lock object doubles as state: Select
 * reads it to decide whether a tap counts.
 */
#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergeItem.h"

#include <any>

#include "GameMenu/Boards/BoardEquipmentMerge/BoardEquipmentMerge.h"
#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergePreview.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/StringFormat.h"

void EquipmentMergeItem::OnStart() {
  board_ = GetComponentInParent<BoardEquipmentMerge>(true);
  changed_.ListenPayload({EventID::EquipmentChanged}, [this](const std::any& payload) {
    const auto* key = std::any_cast<EquipmentKey>(&payload);
    if (database_ && key && key->first == database_->equipmentID && key->second == id_) Setup(database_, id_);
  });
  merge_.Listen({EventID::EquipmentMergeChanged}, [this] { OnMergeChanged(); });
}

// A row with no lock object assigned counts as active.
bool EquipmentMergeItem::activate() const {
  const engine::GameObject* lock = lockObj.get();
  return !(lock && lock->activeSelf());
}

bool EquipmentMergeItem::isMaxRank() const { return database_ && database_->GetEquipmentProperty(id_).rank > 5; }

void EquipmentMergeItem::Setup(const EquipmentDatabase* database, const std::string& id) {
  database_ = database;
  id_ = id;
  if (!database) return;
  const EquipmentProperty property = database->GetEquipmentProperty(id);
  if (icon) {
    icon->sprite(database->icon);
    icon->SetNativeSize();
  }
  if (levelText) levelText->text(StringFormat::Format("Lv. {0}", {std::to_string(property.level)}));
  // Ranks start at 1 and sprite indexes at 0, so rank 6 uses index 5.
  if (rankUI) rankUI->SetIndex(property.rank - 1);
  ShowObject(lockObj, property.rank > 5);
  SetSelectState(false);
}

void EquipmentMergeItem::Select() {
  if (!activate()) return;
  if (BoardEquipmentMerge* b = board_.get()) b->AddMaterial(database_, id_);
}

void EquipmentMergeItem::SetSelectState(bool value) { ShowObject(selectObj, value); }

void EquipmentMergeItem::OnMergeChanged() {
  const BoardEquipmentMerge* b = board_.get();
  // A rank-6 row keeps the lock Setup gave it; going on would unlock it whenever the main slot is
  // empty.
  if (!b || !database_ || isMaxRank()) return;
  const EquipmentMergePreview* main = b->main;
  const EquipmentMergePreview* material = b->material;
  SetSelectState((main && main->IsMatch(database_, id_)) || (material && material->IsMatch(database_, id_)));
  ShowObject(lockObj, main && main->busy() && !main->CanMerge(database_, id_));
}
