#pragma once
// The records a normal stage's settlement hands its result board
// ("BoardVictory", "BoardDefeat"), and the last ones given.
#include <memory>
#include <vector>

#include <engine/core/StaticState.h>

#include "Scripts/Datas/GameLevel.h"
#include "Scripts/Datas/Gifts/Gift.h"

class StageResult {
 public:
  struct VictoryInfo {
    GameLevel gameLevel = GameLevel::normal;
    int countStar = 0;
    int level = 1;       // the player level before the run's experience
    int expCurrent = 0;  // the player experience before it
    int expPlus = 500;
    int goldEarned = 0;
    std::vector<std::shared_ptr<Gift>> gifts;  // already granted
  };
  struct DefeatInfo {
    GameLevel gameLevel = GameLevel::normal;
    int level = 1;
    int expCurrent = 0;
    int expPlus = 100;
    int goldEarned = 0;
  };

  // The last settlement's records.
  static VictoryInfo& lastVictory() {
    static VictoryInfo info;
    return info;
  }
  static DefeatInfo& lastDefeat() {
    static DefeatInfo info;
    return info;
  }

  static void Reset() {
    lastVictory() = VictoryInfo();
    lastDefeat() = DefeatInfo();
  }
  // Back to its start with the other static state (engine/core/StaticState.h).
  static inline const bool joined_ = engine::StaticState::Join("StageResult", [] { Reset(); });
};
