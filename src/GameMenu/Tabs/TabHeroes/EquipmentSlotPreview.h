#pragma once
// The row of equip slots (one per scene). The slots are drawn from the saved
// items alone: each item whose saved slot names a slot shows there (the later
// of two that name the same slot). It redraws on every change of an item or
// of a kind's list.
#include <vector>

#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "GameMenu/UIs/EventRefresh.h"

class EquipmentSlotItem;

class EquipmentSlotPreview : public engine::SceneSingleton<EquipmentSlotPreview> {
 public:
  std::vector<engine::Ref<EquipmentSlotItem>> slots;

  void Setup();
  // The number of the first slot that holds nothing; -1 when all are taken.
  int FindSlot() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  EventRefresh events_;
};
