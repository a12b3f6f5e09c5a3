#pragma once
// The drone offer: from stage GameDatas::stagePopBeginer, once its board has
// popped, until it is bought, and while the offer has a locked drone to sell.
#include "GameMenu/Boards/BoardSale/BoardSaleDrone.h"
#include "GameMenu/UIs/UIActivate/UIActivate.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"

class ButtonSaleDrone : public UIActivate {
 public:
  bool activate() override {
    return GameDatas::StageCurrent() >= GameDatas::stagePopBeginer && GameDatas::IsActivateBoard(BoardID::saleDrone) &&
           GameDatas::GetCountPopBoard(BoardID::saleDrone) > 0 && onSale();
  }

 protected:
  std::vector<EventID> events() const override {
    return {EventID::ActivateBoardChanged, EventID::CountPopBoardChanged, EventID::DroneUnlocked};
  }

 private:
  static bool onSale() {
    Board_UIs* boards = Board_UIs::Instance();
    engine::GameObject* board = boards ? boards->GetBoard("BoardSaleDrone") : nullptr;
    auto* sale = board ? board->GetComponent<BoardSaleDrone>() : nullptr;
    return !sale || sale->onSale();
  }
};
