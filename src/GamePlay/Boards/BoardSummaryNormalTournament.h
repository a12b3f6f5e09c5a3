#pragma once
// "BoardSummaryNormalTournament": closes a Tournament run with the record
// that was sent (time as hh:mm:ss, hostages rescued, gold earned). When the
// upload failed it says so: the run was not recorded, though the gold is kept.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GamePlay/Managers/StageOnline.h"
#include "Scripts/BoardUIs/IBoard.h"

class BoardSummaryNormalTournament : public engine::Component, public IBoard {
 public:
  engine::ui::Label* timeText = nullptr;
  engine::ui::Label* countRescuedText = nullptr;
  engine::ui::Label* goldText = nullptr;
  engine::ui::Label* noticeText = nullptr;  // shown only when the upload failed

  void OnBegin() override {}
  void OnClose() override {}

  void Setup(const StageOnline::TournamentRun& data, bool posted);
  void Continue();
};
