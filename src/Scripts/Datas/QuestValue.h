#pragma once
// The saved counters the menu's quests measure progress by. Each read goes to
// the store; each write saves at once; nothing is posted.
#include <cstdint>

class QuestValue {
 public:
  static std::int32_t countCompleteAll();
  static void countCompleteAll(std::int32_t value);
  static std::int32_t countEarnCrystalQuest();
  static void countEarnCrystalQuest(std::int32_t value);
  static std::int32_t countUseCrystal();
  static void countUseCrystal(std::int32_t value);
  static std::int32_t countEarnNewStar();
  static void countEarnNewStar(std::int32_t value);
  static std::int32_t countKillEnemies();
  static void countKillEnemies(std::int32_t value);
  static std::int32_t countStageWin();
  static void countStageWin(std::int32_t value);
  static std::int32_t countWinContinuousStage();
  static void countWinContinuousStage(std::int32_t value);
  static std::int32_t countLogin();  // 1 by default: the day of install counts
  static void countLogin(std::int32_t value);
  static std::int32_t countUseItem();
  static void countUseItem(std::int32_t value);
};
