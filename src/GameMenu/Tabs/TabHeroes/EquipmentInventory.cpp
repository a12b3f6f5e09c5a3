/*
 * Rebuilds the whole list on each change: the old rows are cleared, the owned items are collected
 * and sorted, and each gets a row. The rows are kept in items_ for GetItem.
 */
#include "GameMenu/Tabs/TabHeroes/EquipmentInventory.h"

#include <algorithm>

#include "GameMenu/Tabs/TabHeroes/EquipmentInventoryItem.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/ResourcesData.h"

void EquipmentInventory::OnStart() {
  GenerateEquipmentList();
  events_.Listen({EventID::ListEquipmentChanged}, [this] { GenerateEquipmentList(); });
}

std::vector<EquipmentInventory::Entry> EquipmentInventory::SortedEquipments() {
  struct Ranked {
    Entry entry;
    int rank;
  };
  std::vector<Ranked> all;
  for (const auto& kind : ResourcesData::GetEquipmentDatabases())
    if (kind)
      for (const std::string& id : kind->GetEquipments())
        all.push_back({{kind.get(), id}, kind->GetEquipmentProperty(id).rank});
  // A rank 3 wheel comes before a rank 2 gun. Items equal in both rank and kind keep the order
  // GetEquipments gave them, because the sort is stable.
  std::stable_sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return static_cast<int>(a.entry.first->equipmentID) < static_cast<int>(b.entry.first->equipmentID);
  });
  std::vector<Entry> out;
  out.reserve(all.size());
  for (Ranked& r : all) out.push_back(std::move(r.entry));
  return out;
}

void EquipmentInventory::GenerateEquipmentList() {
  equipmentItemStruct.Clear();
  const std::vector<Entry> entries = SortedEquipments();
  items_.clear();
  for (const Entry& e : entries) {
    engine::GameObject* row = equipmentItemStruct.GenerateObject();
    auto* item = row ? row->GetComponent<EquipmentInventoryItem>() : nullptr;
    if (!item) continue;
    item->Setup(e.first, e.second);
    items_.emplace_back(item);
  }
  // Decided by the owned items, not the rows made, so a failed row does not bring up the empty
  // notice.
  ShowObject(noticeEquipmentEmpty, entries.empty());
  ShowObject(buttonMerge, !entries.empty());
}

// Both parts must match, since an id is looked up within its own kind.
EquipmentInventoryItem* EquipmentInventory::GetItem(const EquipmentDatabase* database, const std::string& id) const {
  for (const auto& ref : items_)
    if (EquipmentInventoryItem* item = ref.get(); item && item->database() == database && item->id() == id) return item;
  return nullptr;
}
