#pragma once
// "BoardSummaryTalent", the pause board: the stage's title ("Stage N (level)"
// in a normal stage, "Pause" elsewhere) and the talents owned in this run with
// their stars, rebuilt each time the board shows. Quit ends an Arena run as a
// defeat and leaves any other run for the menu without a result.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardSummaryTalent : public engine::Component, public IBoard {
 public:
  const engine::Template* itemSource = nullptr;  // carries TalentSummaryElement
  engine::Transform* itemParent = nullptr;
  engine::ui::Label* titleText = nullptr;
  std::vector<engine::Ref<engine::GameObject>> itemObjs;

  void OnBegin() override { Setup(); }
  void OnClose() override {}

  void Setup();
  void Quit();
  // The resume control: closes the board and the stage runs on.
  void Resume();
};
