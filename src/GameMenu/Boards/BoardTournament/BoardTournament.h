#pragma once
// "BoardTournament": the menu's tournament board; its view does the work.
#include <engine/scene/Component.h>

#include "GameMenu/Boards/BoardTournament/NormalTournament.h"
#include "Scripts/BoardUIs/IBoard.h"

class BoardTournament : public engine::Component, public IBoard {
 public:
  NormalTournament* tournament = nullptr;

  void OnClose() override {}
  void OnBegin() override {
    if (tournament) tournament->OnBegin();
  }
  // The close control: no online mode any more, so the menu does not open the board again.
  void Clean();

 protected:
  void OnCreate() override;
};
