#pragma once
// "BoardSelectLevel": the stage choice board. It shows the stage and its
// stars, one button per difficulty (a difficulty opens once the one before
// it is won, so the star count is the number cleared), the victory rewards
// of the chosen difficulty, and Play, which starts the stage in mode normal.
#include <functional>
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardSelectLevel/StageLevel.h"
#include "GameMenu/Tabs/TabHome/StageStar.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Others/RewardsList.h"

class BoardSelectLevel : public engine::Component, public IBoard {
 public:
  StageStar* star = nullptr;
  engine::ui::Label* stageText = nullptr;
  RewardsList* rewardsList = nullptr;
  // Found among the active descendants when the board is created: normal, hard, very hard.
  std::vector<engine::Ref<StageLevel>> stageLevels;
  int stage = 0;
  // Why the chosen stage cannot be built (the scene sets it); empty when it can.
  std::function<std::string()> stageProblem;
  StageLevel* stageLevel() const { return stageLevel_.get(); }

  void OnClose() override {}
  void OnBegin() override {}

  // Called by the map right after the board opens.
  void Setup(int stageNumber);
  // A locked difficulty shows its rewards but is not taken for play.
  void SelectLevel(StageLevel* level);
  // Starts the chosen difficulty; on a locked one, chooses the highest open one
  // instead. A stage that cannot be built is not started: the player stays
  // and a notice says so.
  void Play();

 protected:
  void OnCreate() override;

 private:
  int TopIndex() const;
  engine::Ref<StageLevel> stageLevel_;
};
