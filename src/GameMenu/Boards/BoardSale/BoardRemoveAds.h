#pragma once
// "BoardRemoveAds": the remove-ads offer (a RemoveAds widget) as a board.
#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardRemoveAds : public engine::Component, public IBoard {
 public:
  void OnBegin() override {}
  void OnClose() override {}
};
