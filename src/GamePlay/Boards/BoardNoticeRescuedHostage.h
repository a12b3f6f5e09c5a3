#pragma once
// "BoardNoticeRescuedHostage": the fixed notice that opens a tournament run
// with hostages. Its close control closes it through the stage controller.
#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardNoticeRescuedHostage : public engine::Component, public IBoard {
 public:
  void OnBegin() override {}
  void OnClose() override {}
  void Close();
};
