/*
 * Multiplies the health left by the base init by the wave number, then sets current health to that
 * new maximum.
 */
#include "GamePlay/Character/Enemy/Boss_Data.h"

#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"

void Boss_Data::OnObjectInited() {
  Enemy_Data::OnObjectInited();
  maxHp = maxHp * static_cast<float>(GamePlay_SpawnEnemies::CurrentWave());
  hpCurrent(maxHp);
}
