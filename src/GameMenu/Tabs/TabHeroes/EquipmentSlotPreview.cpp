/*
 * Fills the equip slots from the saved items. The slots found below the object at creation are all
 * emptied first, then each item with a saved slot number goes to the slot bearing it. Start and
 * the equipment events both run this same full pass.
 */
#include "GameMenu/Tabs/TabHeroes/EquipmentSlotPreview.h"

#include "GameMenu/Tabs/TabHeroes/EquipmentSlotItem.h"
#include "Scripts/Datas/ResourcesData.h"

void EquipmentSlotPreview::OnCreate() {
  SceneSingleton::OnCreate();
  slots.clear();
  for (EquipmentSlotItem* slot : gameObject()->GetComponentsInChildren<EquipmentSlotItem>(true)) slots.emplace_back(slot);
}

void EquipmentSlotPreview::OnStart() {
  Setup();
  events_.Listen({EventID::EquipmentChanged, EventID::ListEquipmentChanged}, [this] { Setup(); });
}

void EquipmentSlotPreview::Setup() {
  // The pass below writes only to slots an item names, so without this step a slot whose item was
  // taken off would keep showing it.
  for (const auto& ref : slots)
    if (EquipmentSlotItem* slot = ref.get()) slot->Setup(nullptr, {});
  for (const auto& kind : ResourcesData::GetEquipmentDatabases()) {
    if (!kind) continue;
    for (const std::string& id : kind->GetEquipments()) {
      const int used = kind->GetEquipmentProperty(id).slotEquipped;
      // -1 marks an item that is not equipped.
      if (used == -1) continue;
      for (const auto& ref : slots)
        if (EquipmentSlotItem* slot = ref.get(); slot && slot->slot() == used) slot->Setup(kind.get(), id);
    }
  }
}

int EquipmentSlotPreview::FindSlot() const {
  for (const auto& ref : slots)
    if (const EquipmentSlotItem* slot = ref.get(); slot && !slot->busy()) return slot->slot();
  return -1;
}
