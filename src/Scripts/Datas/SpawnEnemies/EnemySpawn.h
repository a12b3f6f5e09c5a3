#pragma once
// One weighted entry of a wave: the weights of a wave need not sum to 100,
// and an entry of weight 0 is never picked.
#include <cstdint>
#include <string>

struct EnemySpawn {
  std::string source;              // template: the enemy
  std::int32_t percentage = 100;  // weight within the wave
};
