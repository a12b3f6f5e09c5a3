/*
 * Opens the popup, copies the three merge slots into its pictures and writes the result's bonuses.
 */
#include "GameMenu/Boards/BoardEquipmentMerge/PopupMerge.h"

#include <engine/scene/GameObject.h>

#include "GameMenu/Boards/BoardEquipmentMerge/EquipmentMergePreview.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Others/EquipmentPreview.h"

void PopupMerge::Setup(const EquipmentMergePreview& mainSlot, const EquipmentMergePreview& materialSlot,
                       const EquipmentMergePreview& resultSlot) {
  gameObject()->SetActive(true);
  const std::pair<EquipmentPreview*, const EquipmentMergePreview*> pictures[] = {
      {main, &mainSlot}, {material, &materialSlot}, {result, &resultSlot}};
  // Each picture takes the property its slot holds at this moment, so the slots must be filled
  // before the call. An empty slot leaves its picture as it was.
  for (const auto& [picture, slot] : pictures)
    if (picture && slot->database()) picture->Setup(*slot->database(), slot->GetProperty());
  if (describeText && resultSlot.database())
    describeText->text(resultSlot.database()->GetDescribes(resultSlot.GetProperty(), false));
}
