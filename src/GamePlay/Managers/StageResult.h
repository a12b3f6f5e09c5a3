#pragma once
// What the stage hands its result boards ("BoardVictory", "BoardDefeat"). The
// result boards install their set-up, which fills the board's info and calls
// its Setup; the settlement itself never waits on them.
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Datas/GameLevel.h"
#include "Scripts/Datas/Gifts/Gift.h"

namespace engine {
class GameObject;
}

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

  static inline std::function<void(engine::GameObject*, const VictoryInfo&)> setupVictory;
  static inline std::function<void(engine::GameObject*, const DefeatInfo&)> setupDefeat;
  // The last settlement's records (the boards read them; tests too).
  static VictoryInfo& lastVictory() {
    static VictoryInfo info;
    return info;
  }
  static DefeatInfo& lastDefeat() {
    static DefeatInfo info;
    return info;
  }

  static void Reset() {
    setupVictory = nullptr;
    setupDefeat = nullptr;
    lastVictory() = VictoryInfo();
    lastDefeat() = DefeatInfo();
  }
};
