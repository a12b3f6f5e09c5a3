#pragma once
// One equipment item as its kind's icon, its level ("Lv. {0}") and the frame
// of its rank (sprite rank - 1 of the frame's list).
#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/Equipments/EquipmentProperty.h"
#include "Scripts/Others/ImageUI.h"

class EquipmentPreview : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* levelText = nullptr;
  ImageUI* rankFrame = nullptr;

  void Setup(const EquipmentDatabase* database, const EquipmentProperty& property);
};
