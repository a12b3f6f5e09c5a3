#pragma once
// The rewards of a settled Arena room, by the room's rank and the member's
// place (assets/data/arena_rewards.json, one row per rank from 1). The place
// bands are the reward's own: place 40 takes the last band but keeps its rank.
#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Datas/Gifts/GiftPack.h"

class ArenaReward {
 public:
  struct RewardRank {
    std::vector<GiftPack> top1;
    std::vector<GiftPack> top2;
    std::vector<GiftPack> top3;
    std::vector<GiftPack> top4_10;
    std::vector<GiftPack> top11_39;
    std::vector<GiftPack> top40_50;
  };

  std::vector<RewardRank> rewardRanks;  // index rank - 1

  // Copies of the band's gifts with their counts, in order; empty for a rank without a row.
  std::vector<std::unique_ptr<Gift>> GetGift(std::int32_t rank, std::int32_t top) const;
  // An authoring step: the counts of row i (from 0) times 1 + 0.5 i, truncated.
  void Caculate();
  static void Force(std::vector<GiftPack>& giftPacks, float multiply);
};
