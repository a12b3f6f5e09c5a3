#pragma once
// Chooses the menu's tutorial walk when the menu starts. At stage 2 (until
// its mark is saved): a point in the hero's damage skill, then stage 2 from
// the map. From stage 3: with no drone in use, putting the first owned drone
// in use (again at every visit while none is); otherwise, once, equipping the
// best owned equipment item while none is equipped. Each walk first waits
// for the start schedule's boards and popups to be dealt with.
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

class GameMenu_Tutorial_HeroHandle;
class GameMenu_Tutorial_StageHandle;
class GameMenu_Tutorial_DroneHandle;
class GameMenu_Tutorial_EquipmentHandle;

class GameMenu_Tutorial_Stage : public engine::Component {
 public:
  // Found on the same object when it is created.
  GameMenu_Tutorial_HeroHandle* heroHandle = nullptr;
  GameMenu_Tutorial_StageHandle* stageHandle = nullptr;
  GameMenu_Tutorial_DroneHandle* droneHandle = nullptr;
  GameMenu_Tutorial_EquipmentHandle* equipmentHandle = nullptr;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine IEStage2();
  engine::Routine IEDrone();
  engine::Routine IEEquipment();
};
