#pragma once
// The merge board's panel on the result: its name, its level limit and its bonuses.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/Equipments/EquipmentProperty.h"

class EquipmentDatabase;

class PopupEquipmentInfo : public engine::Component {
 public:
  engine::ui::Label *nameText = nullptr, *describeText = nullptr;

  void Setup(const EquipmentDatabase* database, EquipmentProperty property);
};
