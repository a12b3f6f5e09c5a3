/*
 * Fills one spawn table from a content reader and checks it as it goes. Nested callbacks build
 * each wave from its weighted entries, and faults go to the reader at the level where they occur.
 * Bosses are read after the waves because their number is compared with the wave count.
 */
#include "Scripts/Datas/SpawnEnemies/DataSpawnEnemies.h"

#include "Scripts/Datas/ContentReader.h"

void DataSpawnEnemies::Read(ContentReader& reader) {
  maxEnemies = reader.Int("maxEnemies");
  if (reader.ok() && maxEnemies < 1) reader.Error("field \"maxEnemies\" is below 1");
  reader.Objects("sourcesWaves", [this](ContentReader& wave, std::size_t w) {
    EnemySpawnGroup group;
    wave.Objects("enemySpawns", [&group](ContentReader& entry, std::size_t) {
      EnemySpawn spawn;
      spawn.source = entry.Template("source");
      spawn.percentage = entry.Int("percentage", 100);
      // The sum alone would miss this: weights 150 and -50 total 100 and pass the wave check.
      if (spawn.percentage < 0) entry.Error("a weight is below 0");
      group.enemySpawns.push_back(spawn);
    });
    // An empty wave totals 0, so it is caught here too.
    if (group.TotalWeight() <= 0)
      wave.Error("wave " + std::to_string(w + 1) + " has no positive total weight");
    sourcesWaves.push_back(std::move(group));
  });
  if (reader.ok() && sourcesWaves.empty()) reader.Error("the table has no wave");
  reader.Objects("enemySpawnAdditions", [this](ContentReader& entry, std::size_t) {
    EnemySpawnAddition addition;
    addition.source = entry.Template("source");
    addition.count = entry.Int("count");
    addition.timeSpawn = entry.Float("timeSpawn");
    enemySpawnAdditions.push_back(addition);
  });
  bosses = reader.Templates("bosses");
  // With 5 waves, 3 bosses are an error; 5 or more pass, and so does an empty list.
  if (!bosses.empty() && bosses.size() < sourcesWaves.size())
    reader.Error("the table has " + std::to_string(sourcesWaves.size()) + " waves but only " +
                 std::to_string(bosses.size()) + " bosses");
  reader.Objects("spawnerSources", [this](ContentReader& entry, std::size_t) {
    EnemySpawnerGroup group;
    group.timeSpawn = entry.Float("timeSpawn");
    group.source = entry.Templates("source");
    spawnerSources.push_back(std::move(group));
  });
}
