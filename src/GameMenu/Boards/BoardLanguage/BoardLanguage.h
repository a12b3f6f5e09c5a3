#pragma once
// "BoardLanguage": one entry per language of the language sheets, each
// named in its own language, the current one marked.
#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardLanguage : public engine::Component, public IBoard {
 public:
  void OnBegin() override {}
  void OnClose() override {}
};
