#pragma once
// The small picture of one equipment item: its kind's icon, "Lv. {0}" and the
// frame of its rank. Equipment gifts draw their icons with it.
#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/Equipments/EquipmentProperty.h"

class EquipmentDatabase;
class ImageUI;

class EquipmentPreview : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;      // template
  engine::ui::Label* levelText = nullptr;  // template
  ImageUI* rankUI = nullptr;              // template: one sprite per rank, rank 1 first

  // Shows the item; the slot it is equipped in plays no part.
  void Setup(const EquipmentDatabase& database, EquipmentProperty property);
};
