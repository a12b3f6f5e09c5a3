#pragma once
// A part of a board that, when the board closes, sends a pooled marker flying
// from the board to the place where the board can be found again.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

class BoardHint : public engine::Component {
 public:
  const engine::Template* hintSource = nullptr;  // carries HintBoard
  engine::Ref<engine::GameObject> posHint;       // the target

 public:  // hooks
  void OnDisable() override;
};
