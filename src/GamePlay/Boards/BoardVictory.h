#pragma once
// "BoardVictory": the results of a won normal stage (already saved by the
// stage controller), the experience bar, doubling the gifts for a rewarded
// video, and the ways on: Home, Play again, Next.
#include <memory>
#include <vector>

#include <engine/scene/Object.h>

#include "GamePlay/Boards/BoardResult.h"
#include "GamePlay/Managers/StageResult.h"

class RewardsList;

class BoardVictory : public BoardResult {
 public:
  using VictoryInfo = StageResult::VictoryInfo;

  engine::ui::Label* stageText = nullptr;
  RewardsList* rewardsList = nullptr;
  engine::Ref<engine::GameObject> buttonAds;
  engine::Ref<engine::GameObject> buttonX2Free;
  engine::Ref<engine::GameObject> claimedAds;
  VictoryInfo info;

  void Setup();
  void LevelUp();
  void Home();
  void PlayAgain();
  // The next stage when it exists and its zone is claimed, else Home.
  void Next();
  void ClaimByAds();
  void ClaimFree();

 private:
  void X2Reward();
  void ShowGifts();
};
