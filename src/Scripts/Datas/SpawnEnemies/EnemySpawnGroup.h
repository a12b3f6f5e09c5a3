/*
 * Holds a wave's weighted entries and sums their weights, giving 0 for an empty wave.
 */
#pragma once
// One wave's mix of enemies.
#include <cstdint>
#include <vector>

#include "Scripts/Datas/SpawnEnemies/EnemySpawn.h"

struct EnemySpawnGroup {
  std::vector<EnemySpawn> enemySpawns;

  // Summed in 64 bits: two weights of 2000000000 would overflow 32.
  std::int64_t TotalWeight() const {
    std::int64_t sum = 0;
    for (const auto& spawn : enemySpawns) sum += spawn.percentage;
    return sum;
  }
};
