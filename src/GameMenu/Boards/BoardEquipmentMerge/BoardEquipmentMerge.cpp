/*
 * Merges equipment, either a chosen pair or everything at once. Taps fill the main and material
 * slots through AddMaterial, and UpdateState derives the result slot, the buttons and the info
 * panel from them, then announces the choice. Merge saves what the result slot shows and empties
 * the slots. MergeAll leaves the slots aside and works on the owned items of each kind. Any change
 * to a slot must be followed by UpdateState, or the preview and buttons go stale.
 */
#include "GameMenu/Boards/BoardEquipmentMerge/BoardEquipmentMerge.h"

#include <algorithm>

#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergeItem.h"
#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergePreview.h"
#include "GameMenu/Boards/BoardEquipmentMerge/PopupEquipmentInfo.h"
#include "GameMenu/Boards/BoardEquipmentMerge/PopupMerge.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentInventory.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/EventDispatcher.h"

void BoardEquipmentMerge::OnStart() {
  Clean();
  GenerateEquipmentList();
  events_.Listen({EventID::ListEquipmentChanged}, [this] { GenerateEquipmentList(); });
}

void BoardEquipmentMerge::Clean() {
  // Setup with a null kind empties a slot.
  for (EquipmentMergePreview* slot : {main, material, result})
    if (slot) slot->Setup(nullptr, {});
  UpdateState();
}

void BoardEquipmentMerge::GenerateEquipmentList() {
  equipmentItemStruct.Clear();
  for (const auto& [kind, id] : EquipmentInventory::SortedEquipments()) {
    engine::GameObject* row = equipmentItemStruct.GenerateObject();
    if (auto* item = row ? row->GetComponent<EquipmentMergeItem>() : nullptr) item->Setup(kind, id);
  }
  // The new rows show the current choice.
  UpdateState();
}

// The first tap fills the main slot. Tapping a chosen item again takes it out, and a different
// item goes into the material slot, replacing what was there.
void BoardEquipmentMerge::AddMaterial(const EquipmentDatabase* database, const std::string& id) {
  if (!main || !material) return;
  if (!main->busy()) main->Setup(database, id);
  else if (main->IsMatch(database, id)) main->Setup(nullptr, {});
  else if (material->IsMatch(database, id)) material->Setup(nullptr, {});
  else material->Setup(database, id);
  UpdateState();
}

void BoardEquipmentMerge::Remove(EquipmentMergePreview* slot) {
  if (slot) slot->Setup(nullptr, {});
  UpdateState();
}

void BoardEquipmentMerge::UpdateState() {
  if (!main || !material || !result) return;
  if (main->busy()) {
    const EquipmentProperty m = main->GetProperty();
    // The result is one rank above the main item, keeps its slot and takes the higher level: main
    // at rank 2, level 7 with a material at level 9 gives rank 3, level 9. Without a material it
    // previews the main item's own level.
    EquipmentProperty r{m.rank + 1, m.level, m.slotEquipped};
    if (material->busy()) r.level = std::max(m.level, material->GetProperty().level);
    // The main item is copied in first for its kind and id; the raised property must come second,
    // or the copy would replace it.
    result->Setup(*main);
    result->Setup(r);
  } else {
    result->Setup(nullptr, {});
    // A material cannot stay without a main item, so taking the main one out empties both.
    material->Setup(nullptr, {});
  }
  ShowObject(buttonMerge, main->busy() && material->busy());
  // Merge all is offered just while the main slot is empty; the material is empty then too, so no
  // chosen item can be merged away.
  ShowObject(buttonMergeAll, !main->busy());
  ShowObject(boardInfo, result->busy());
  if (result->busy())
    if (engine::GameObject* info = boardInfo.get())
      if (auto* panel = info->GetComponent<PopupEquipmentInfo>()) panel->Setup(result->database(), result->GetProperty());
  // Posted last, so that listeners read slots that are already settled.
  EventDispatcher::PostEvent(EventID::EquipmentMergeChanged, EquipmentMergeSlots{main, material});
}

void BoardEquipmentMerge::Merge() {
  if (!result || !result->busy() || !material->busy()) return;
  // The popup gets the three slots before Clean empties them.
  if (popupMerge) popupMerge->Setup(*main, *material, *result);
  const EquipmentDatabase* kind = main->database();
  const std::string mainId = main->id();
  const std::string materialId = material->id();
  // The main item lives on under its own id with the result's property, and the material is
  // removed.
  kind->SetEquipmentProperty(mainId, result->GetProperty());
  kind->RemoveEquipment(materialId);
  Clean();
}

// Merges pairs of equal rank until none is left. Ranks 1, 1, 1, 1 become 2, 1, 1, then 2, 2, then
// 3. Each merge removes an entry, so the loop ends.
void BoardEquipmentMerge::MergeList(MergeMap& map) {
  for (;;) {
    bool merged = false;
    for (std::size_t i = 0; i < map.size() && !merged; ++i) {
      // Items of rank 6 and up are passed over, so merging never lifts an item beyond rank 6.
      if (map[i].second.rank > 5) continue;
      for (std::size_t j = 0; j < map.size(); ++j) {
        // An equal entry before i would have been paired when its own turn came, so j lies after i
        // here: the earlier item survives and the erase does not shift it.
        if (j == i || map[j].second.rank != map[i].second.rank) continue;
        map[i].second.rank += 1;
        map[i].second.level = std::max(map[i].second.level, map[j].second.level);
        map.erase(map.begin() + static_cast<std::ptrdiff_t>(j));
        // Both scans stop after an erase and start again from the front, since the raised item may
        // now match one already passed.
        merged = true;
        break;
      }
    }
    if (!merged) return;
  }
}

void BoardEquipmentMerge::MergeAll() {
  for (const auto& kind : ResourcesData::GetEquipmentDatabases()) {
    if (!kind) continue;
    // A fresh map per kind keeps items of different kinds from merging with each other.
    MergeMap map;
    for (const std::string& id : kind->GetEquipments()) map.emplace_back(id, kind->GetEquipmentProperty(id));
    // MergeList erases entries, so the ids are noted beforehand to find out which ones went.
    std::vector<std::string> before;
    for (const auto& entry : map) before.push_back(entry.first);
    MergeList(map);
    std::vector<std::string> remaining;
    for (const auto& entry : map) remaining.push_back(entry.first);
    kind->SetEquipments(remaining);
    // The merged-away items go with their saved keys, so that a later item
    // drawn with the same id starts fresh rather than in their slot.
    for (const std::string& id : before)
      if (std::find(remaining.begin(), remaining.end(), id) == remaining.end()) kind->ForgetEquipment(id);
    // Every survivor is written back, including those that did not change.
    for (const auto& [id, property] : map) kind->SetEquipmentProperty(id, property);
  }
}
