#pragma once
// The stage walk: to the map, the node of the stage, and its Play button,
// whose hint stays until the stage replaces the menu.
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "GameMenu/Tutorial/GameMenu_Tutorial_Base.h"

class GameMenu_Tutorial_StageHandle : public GameMenu_Tutorial_Base {
 public:
  engine::Ref<engine::GameObject> buttonMap;   // the home tab button
  engine::Ref<engine::GameObject> buttonPlay;  // Play on "BoardSelectLevel"

  engine::RoutineHandle PlayStage(int stage);

 private:
  engine::Routine IEPlayStage(int stage);
};
