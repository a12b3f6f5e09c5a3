#pragma once
// The drones page's list: one row per drone of the registry (the coming-soon
// placeholder included), in registry order, made once when the page starts.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "Scripts/Datas/DroneID.h"

class DroneInventoryItem;

class DroneInventory : public engine::Component {
 public:
  const engine::Template* droneInventoryItemSource = nullptr;
  engine::Transform* droneInventoryItemParent = nullptr;

  void GenerateDroneList();
  // The first row of that drone, or null.
  DroneInventoryItem* GetItem(DroneID droneID) const;
  const std::vector<engine::Ref<DroneInventoryItem>>& items() const { return items_; }

 protected:
  void OnStart() override { GenerateDroneList(); }

 private:
  std::vector<engine::Ref<DroneInventoryItem>> items_;
};
