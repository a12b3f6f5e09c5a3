#pragma once
// The beginner offer (Megan): once its board has popped, until it is bought.
#include "GameMenu/UIs/UIActivate/UIActivate.h"
#include "Scripts/Datas/GameDatas.h"

class ButtonBeginer : public UIActivate {
 public:
  bool activate() override {
    return GameDatas::IsActivateBoard(BoardID::saleHeroMegan) && GameDatas::GetCountPopBoard(BoardID::saleHeroMegan) > 0;
  }

 protected:
  std::vector<EventID> events() const override { return {EventID::ActivateBoardChanged, EventID::CountPopBoardChanged}; }
};
