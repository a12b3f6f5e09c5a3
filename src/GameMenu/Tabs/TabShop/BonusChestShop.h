#pragma once
// One weight of a chest's rank draw: the chance of `rank` is its weight over
// the sum of the chest's weights.
#include <cstdint>

struct BonusChestShop {
  std::int32_t rank = 1;  // 1 to 6
  std::int32_t percentage = 0;
};
