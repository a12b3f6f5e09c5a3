/*
 * Fills the drones page with pooled rows and keeps references to them, which GetItem searches.
 */
#include "GameMenu/Tabs/TabHeroes/DroneInventory.h"

#include "GameMenu/Tabs/TabHeroes/DroneInventoryItem.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void DroneInventory::GenerateDroneList() {
  items_.clear();
  for (const auto& drone : ResourcesData::GetDroneDatabases()) {
    engine::GameObject* row = PoolingManager::GetObjectPooled(droneInventoryItemSource, droneInventoryItemParent);
    auto* item = row ? row->GetComponent<DroneInventoryItem>() : nullptr;
    // A drone whose row is missing or lacks the component is left out, so items_ can be shorter
    // than the registry.
    if (!item) continue;
    item->Setup(drone.get());
    items_.emplace_back(item);
  }
}

DroneInventoryItem* DroneInventory::GetItem(DroneID droneID) const {
  for (const auto& ref : items_)
    if (DroneInventoryItem* item = ref.get(); item && item->database && item->database->droneID == droneID) return item;
  return nullptr;
}
