#pragma once
// The drone walk: to the heroes page, its drones, the drone's row and its
// select button, until the drone is in use.
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/Tutorial/GameMenu_Tutorial_Base.h"
#include "Scripts/Datas/DroneID.h"

class GameMenu_Tutorial_DroneHandle : public GameMenu_Tutorial_Base {
 public:
  engine::Ref<engine::GameObject> buttonHero;
  engine::Ref<engine::GameObject> buttonTabDrone;     // the drones sub-tab button
  engine::Ref<engine::GameObject> buttonSelectDrone;  // select on "BoardDroneInfomation"

  engine::RoutineHandle SelectDrone(DroneID droneID);

 private:
  engine::Routine IESelectDrone(DroneID droneID);
};
