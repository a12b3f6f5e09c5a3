#pragma once
// A set of formation spawners placed on the map when the stage starts, all
// armed with the same stage-clock time.
#include <string>
#include <vector>

struct EnemySpawnerGroup {
  float timeSpawn = 0.0f;           // stage-clock seconds after which each spawner fires, once
  std::vector<std::string> source;  // templates, each carrying an EnemyDirectionSpawner
};
