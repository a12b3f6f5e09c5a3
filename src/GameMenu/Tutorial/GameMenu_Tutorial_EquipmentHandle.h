#pragma once
// The equipment walk: to the heroes page, its equipment, the item's row and
// its equip button, until the item is equipped.
#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/Tutorial/GameMenu_Tutorial_Base.h"

class EquipmentDatabase;

class GameMenu_Tutorial_EquipmentHandle : public GameMenu_Tutorial_Base {
 public:
  engine::Ref<engine::GameObject> buttonHero;
  engine::Ref<engine::GameObject> buttonTabEquipment;     // the equipment sub-tab button
  engine::Ref<engine::GameObject> buttonSelectEquipment;  // equip on "BoardEquipmentInfomation"

  engine::RoutineHandle SelectEquipment(const EquipmentDatabase* database, std::string id);

 private:
  engine::Routine IESelectEquipment();
  const EquipmentDatabase* database_ = nullptr;
  std::string id_;
};
