#pragma once
// "BoardProfile": the player's own board, opened from the menu's top bar. It
// holds the cloud backup panel (BackupTable, which reads the last backup's
// date each time the board shows) and the way to the gift codes.
#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardProfile : public engine::Component, public IBoard {
 public:
  void OnClose() override {}
  void OnBegin() override {}
};
