#pragma once
#include <vector>

#include "Scripts/Datas/Gifts/GiftPack.h"

// The chest of one zone of the stage map.
struct ZoneRewardStruct {
  std::vector<GiftPack> giftPacks;
};
