#pragma once
// "BoardRate": the request to rate the game. Going to the store page keeps
// the request away for ten days; otherwise the menu asks again half an hour
// after each showing.
#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardRate : public engine::Component, public IBoard {
 public:
  void OnBegin() override {}
  void OnClose() override {}
  void GoToStore();
};
