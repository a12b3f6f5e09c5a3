#pragma once
// The enemy spawn table of one stage or mode. Wave w draws from
// sourcesWaves[w - 1] and, when bosses is not empty, ends with bosses[w - 1].
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Datas/SpawnEnemies/EnemySpawnAddition.h"
#include "Scripts/Datas/SpawnEnemies/EnemySpawnGroup.h"
#include "Scripts/Datas/SpawnEnemies/EnemySpawnerGroup.h"

class ContentReader;

class DataSpawnEnemies {
 public:
  std::int32_t maxEnemies = 0;  // the most live enemies at a time
  std::vector<EnemySpawnGroup> sourcesWaves;
  std::vector<EnemySpawnAddition> enemySpawnAdditions;
  std::vector<std::string> bosses;  // templates; empty: no boss fights
  std::vector<EnemySpawnerGroup> spawnerSources;

  // Reads the table and checks it can be played: at least one wave, every
  // wave with a positive total weight and no negative weight, a boss for
  // every wave when there are bosses.
  void Read(ContentReader& reader);
};
