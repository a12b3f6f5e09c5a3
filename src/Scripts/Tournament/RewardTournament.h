#pragma once
// The gifts of the tournament's places (assets/data/tournament_rewards.json):
// one list per place from place 1, and one list for every later place.
#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Datas/Gifts/GiftPack.h"

class RewardTournament {
 public:
  struct GiftForTop {
    std::vector<GiftPack> giftPacks;
  };

  std::vector<GiftForTop> rewardTops;  // index place - 1
  std::vector<GiftPack> rewardNormal;  // places beyond rewardTops

  // Copies of the place's gifts (places from 1) with their counts, in order.
  std::vector<std::unique_ptr<Gift>> GetGift(std::int32_t topIndex) const;
};
