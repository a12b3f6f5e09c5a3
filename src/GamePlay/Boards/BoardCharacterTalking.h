#pragma once
// A speech board: its text is typed in real time. Continue first completes
// the typing, and only a tap on the complete text closes the board (the stage
// resumes when no other board is open).
#include <string>

#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class TextRuner;

class BoardCharacterTalking : public engine::Component, public IBoard {
 public:
  TextRuner* textRuner = nullptr;

  void OnBegin() override {}
  void OnClose() override {}
  // The movement lesson speaks while the player drags the stick under it.
  bool LetsStickThrough() const override { return true; }

  void Setup(const std::string& describe);
  void Continue();

 public:  // hooks
  void OnCreate() override;
};
