#pragma once
// "BoardTalentDetail": lists the talents just won on the wheel, one row every
// 0.3 real seconds, each with its new level and description. Its close
// control closes it through the stage controller, which resumes the stage.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Boards/TalentLevel.h"
#include "Scripts/BoardUIs/IBoard.h"

class BoardTalentDetail : public engine::Component, public IBoard {
 public:
  const engine::Template* itemSource = nullptr;  // carries TalentDetailItem
  engine::Transform* itemParent = nullptr;
  std::vector<engine::Ref<engine::GameObject>> itemObjs;

  void OnBegin() override {}
  void OnClose() override {}

  void Setup(const std::vector<TalentLevel>& talents);
  engine::Routine IEAction(std::vector<TalentLevel> talents);
  void Close();
};
