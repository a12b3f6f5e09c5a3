#pragma once
// "PopupChestEquipment": a chest (the normal or the VIP one) that opens on
// equipment items, shown one after another a tenth of a real second apart.
#include <utility>
#include <vector>

#include <engine/routine/Routine.h>

#include "GameMenu/Boards/PopupChest/PopupChest.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/Equipments/EquipmentProperty.h"
#include "Scripts/Others/ElementStruct.h"

class PopupChestEquipment : public PopupChest {
 public:
  using Item = std::pair<const EquipmentDatabase*, EquipmentProperty>;

  // 0 the normal chest, 1 the VIP chest.
  std::vector<engine::SkeletonPlayer*> skeletonGraphics;
  ElementStruct equipmentStruct;  // rows carrying an EquipmentPreview
  std::vector<Item> equipments;

  engine::SkeletonPlayer* skeletonGraphic() const { return chosen_; }
  // Shows only that chest.
  void skeletonGraphic(engine::SkeletonPlayer* chest);

  void Setup(std::vector<Item> items, bool vip);
  // Restarts the opening.
  void Action();

 protected:
  void OnCreate() override;
  void Reveal() override;

 private:
  engine::Routine IEReveal();
  engine::SkeletonPlayer* chosen_ = nullptr;
};
