#pragma once
// The chests of the stage map's zones: element 0 is zone 2's (zone 1 has none).
#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/Datas/Gifts/ZoneRewardStruct.h"

class ZoneReward {
 public:
  std::vector<ZoneRewardStruct> zoneRewardStructs;

  // Copies of the gifts of a zone from 2 on; empty for a zone with no chest.
  std::vector<std::unique_ptr<Gift>> GetGifts(std::int32_t zone) const;
};
