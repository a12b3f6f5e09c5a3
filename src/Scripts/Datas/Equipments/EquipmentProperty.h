#pragma once
// One owned equipment item.
#include <cstdint>

struct EquipmentProperty {
  std::int32_t rank = 1;            // 1 to 6
  std::int32_t level = 1;           // 1 to 5 x rank
  std::int32_t slotEquipped = -1;   // -1: not equipped
};
