#pragma once
// The drone offer: from stage GameDatas::stagePopBeginer, once its board has popped, until it is bought.
#include "GameMenu/UIs/UIActivate/UIActivate.h"
#include "Scripts/Datas/GameDatas.h"

class ButtonSaleDrone : public UIActivate {
 public:
  bool activate() override {
    return GameDatas::StageCurrent() >= GameDatas::stagePopBeginer && GameDatas::IsActivateBoard(BoardID::saleDrone) &&
           GameDatas::GetCountPopBoard(BoardID::saleDrone) > 0;
  }

 protected:
  std::vector<EventID> events() const override { return {EventID::ActivateBoardChanged, EventID::CountPopBoardChanged}; }
};
