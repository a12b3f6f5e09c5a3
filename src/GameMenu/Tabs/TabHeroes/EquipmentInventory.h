#pragma once
// The equipment page's list: every owned item, higher ranks first, equal
// ranks by kind (gun, rocket, core, armor, motor, wheel), in rows from the
// scene's pool. It rebuilds whenever a kind's list changes.
#include <string>
#include <utility>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/UIs/EventRefresh.h"
#include "Scripts/Others/ElementStruct.h"

class EquipmentDatabase;
class EquipmentInventoryItem;

class EquipmentInventory : public engine::Component {
 public:
  using Entry = std::pair<const EquipmentDatabase*, std::string>;

  ElementStruct equipmentItemStruct;
  engine::Ref<engine::GameObject> noticeEquipmentEmpty, buttonMerge;

  void GenerateEquipmentList();
  // The first row showing that item, or null.
  EquipmentInventoryItem* GetItem(const EquipmentDatabase* database, const std::string& id) const;
  const std::vector<engine::Ref<EquipmentInventoryItem>>& items() const { return items_; }
  // Every owned item in the list's order.
  static std::vector<Entry> SortedEquipments();

 protected:
  void OnStart() override;

 private:
  std::vector<engine::Ref<EquipmentInventoryItem>> items_;
  EventRefresh events_;
};
