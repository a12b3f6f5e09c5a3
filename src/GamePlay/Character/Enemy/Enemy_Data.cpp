/*
 * Scales health at each spawn, after the base class has done its own spawn setup, and fills the
 * bar to the new maximum.
 */
#include "GamePlay/Character/Enemy/Enemy_Data.h"

#include "GamePlay/Character/Enemy/EnemyScaling.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/Datas/GameSetup.h"

void Enemy_Data::OnObjectInited() {
  Base_Data::OnObjectInited();
  bool changed = false;
  const float scaled = EnemyScaling::ScaleHealth(maxHp, GameSetup::gameMode, GameSetup::stageSelected,
                                                 GamePlay_SpawnEnemies::CurrentWave(), GameSetup::gameLevel, changed);
  // With no change reported, the health left by the base call stands.
  if (!changed) return;
  maxHp = scaled;
  hpCurrent(maxHp);
}
