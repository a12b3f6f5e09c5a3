#pragma once
// "BoardSummaryArena": closes an Arena run with the record that was sent
// (time as hh:mm:ss, enemies killed, gold earned). When the post failed it
// says so: the run was not recorded, though the gold is kept.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GamePlay/Managers/StageOnline.h"
#include "Scripts/BoardUIs/IBoard.h"

class BoardSummaryArena : public engine::Component, public IBoard {
 public:
  engine::ui::Label* timeText = nullptr;
  engine::ui::Label* countKillText = nullptr;
  engine::ui::Label* goldText = nullptr;
  engine::ui::Label* noticeText = nullptr;  // shown only when the post failed

  void OnBegin() override {}
  void OnClose() override {}

  void Setup(const StageOnline::ArenaRun& data, bool posted);
  void Continue();
};
