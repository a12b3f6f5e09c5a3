#pragma once
// The reward of winning one normal stage, by difficulty.
#include <memory>
#include <vector>

#include "Scripts/Datas/GameLevel.h"
#include "Scripts/Datas/Gifts/GiftPack.h"

class VictoryReward {
 public:
  std::vector<GiftPack> giftPacksEasy;
  std::vector<GiftPack> giftPacksHard;
  std::vector<GiftPack> giftPacksVeryHard;

  // Copies of the gifts of a difficulty: hard and normal have their lists,
  // every other value takes the very hard list.
  std::vector<std::unique_ptr<Gift>> GetGifts(GameLevel gameLevel) const;
};
