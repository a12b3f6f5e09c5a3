#pragma once
// An icon row of the equipment bundle: the item's picture and its count.
#include <cstdint>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/Equipments/EquipmentProperty.h"

class EquipmentDatabase;
class EquipmentPreview;

class SaleEquipmentPreview : public engine::Component {
 public:
  engine::ui::Label* countText = nullptr;
  EquipmentPreview* preview = nullptr;  // on the same object

  void Setup(const EquipmentDatabase& database, EquipmentProperty property, std::int32_t count);

 protected:
  void OnCreate() override;
};
