/*
 * Fills the page with vehicle rows; Generate clears the old rows first, so running it again does
 * not double them.
 */
#include "GameMenu/Tabs/TabVehicles/TabVehicles.h"

#include "GameMenu/Tabs/TabVehicles/VehicleItem.h"
#include "Scripts/Datas/ResourcesData.h"

void TabVehicles::Generate() {
  vehicleStruct.Clear();
  for (const auto& vehicle : ResourcesData::GetVehicleDatabases()) {
    engine::GameObject* row = vehicleStruct.GenerateObject();
    if (auto* item = row ? row->GetComponent<VehicleItem>() : nullptr) item->Setup(vehicle.get());
  }
}
