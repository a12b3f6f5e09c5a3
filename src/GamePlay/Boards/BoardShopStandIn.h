#pragma once
// The stage's "BoardShop" until the shop arrives with the menus: it says the
// shop is not open yet and closes through the stage controller.
#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardShopStandIn : public engine::Component, public IBoard {
 public:
  void OnBegin() override {}
  void OnClose() override {}
  void Close();
};
