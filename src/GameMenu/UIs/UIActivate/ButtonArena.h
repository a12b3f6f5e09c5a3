#pragma once
// The arena's button, from stage GameDatas::stageActivateArena on.
#include "GameMenu/UIs/UIActivate/UIActivate.h"
#include "Scripts/Datas/GameDatas.h"

class ButtonArena : public UIActivate {
 public:
  bool activate() override { return GameDatas::StageCurrent() >= GameDatas::stageActivateArena; }
};
