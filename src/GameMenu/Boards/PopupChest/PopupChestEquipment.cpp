/*
 * Setup stores the items, picks the chest and restarts its opening. Once the opening has
 * completed, Reveal starts a routine that adds one row per item.
 */
#include "GameMenu/Boards/PopupChest/PopupChestEquipment.h"

#include "Scripts/Others/EquipmentPreview.h"

void PopupChestEquipment::OnCreate() {
  for (engine::SkeletonPlayer* chest : skeletonGraphics) Listen(chest);
}

void PopupChestEquipment::skeletonGraphic(engine::SkeletonPlayer* chest) {
  chosen_ = chest;
  for (engine::SkeletonPlayer* s : skeletonGraphics)
    if (s) s->gameObject()->SetActive(s == chest);
}

void PopupChestEquipment::Setup(std::vector<Item> items, bool vip) {
  equipments = std::move(items);
  const std::size_t index = vip ? 1 : 0;
  skeletonGraphic(index < skeletonGraphics.size() ? skeletonGraphics[index] : nullptr);
  Action();
}

void PopupChestEquipment::Action() {
  // A reveal still running from an earlier opening would go on adding rows to the list cleared
  // next, so it is stopped first.
  StopAllRoutines();
  equipmentStruct.Clear();
  Open(chosen_);
}

void PopupChestEquipment::Reveal() { StartRoutine(IEReveal()); }

engine::Routine PopupChestEquipment::IEReveal() {
  for (std::size_t i = 0; i < equipments.size(); ++i) {
    if (engine::GameObject* row = equipmentStruct.GenerateObject())
      if (auto* preview = row->GetComponent<EquipmentPreview>(); preview && equipments[i].first)
        preview->Setup(*equipments[i].first, equipments[i].second);
    // No pause follows the last item: three items take two pauses, about 0.2 s.
    if (i + 1 < equipments.size()) co_await engine::Wait::RealSeconds(0.1f);
  }
}
