#pragma once
// A description row of the equipment bundle: the kind's name, the item's
// picture and its bonuses.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/Equipments/EquipmentProperty.h"

class EquipmentDatabase;
class EquipmentPreview;

class SaleEquipmentInfomationElement : public engine::Component {
 public:
  engine::ui::Label* nameText = nullptr;
  engine::ui::Label* describeText = nullptr;
  EquipmentPreview* preview = nullptr;  // on the same object

  void Setup(const EquipmentDatabase& database, EquipmentProperty property);

 protected:
  void OnCreate() override;
};
