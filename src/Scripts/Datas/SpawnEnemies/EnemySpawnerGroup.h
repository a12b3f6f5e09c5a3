#pragma once
// A set of formation spawners placed on the map when the stage starts, all
// with the same spawn interval.
#include <string>
#include <vector>

struct EnemySpawnerGroup {
  float timeSpawn = 0.0f;           // seconds between two spawns of each spawner
  std::vector<std::string> source;  // templates, each carrying an EnemyDirectionSpawner
};
