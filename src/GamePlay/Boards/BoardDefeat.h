#pragma once
// "BoardDefeat": the results of a lost normal stage (already saved by the
// stage controller) with the experience bar, and Continue or Play again.
#include "GamePlay/Boards/BoardResult.h"
#include "GamePlay/Managers/StageResult.h"

class BoardDefeat : public BoardResult {
 public:
  using DefeatInfo = StageResult::DefeatInfo;

  DefeatInfo info;

  void Setup();
  void Continue();
  void PlayAgain();
};
