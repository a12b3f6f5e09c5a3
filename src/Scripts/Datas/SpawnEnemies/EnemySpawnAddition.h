#pragma once
// An extra group spawned once, when the stage clock has passed timeSpawn.
#include <cstdint>
#include <string>

struct EnemySpawnAddition {
  std::string source;  // template: the enemy
  std::int32_t count = 0;
  float timeSpawn = 0.0f;  // seconds of stage clock
};
