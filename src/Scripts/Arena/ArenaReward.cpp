/*
 * Picks the gifts for a rank and place from the reward table, and scales that table's counts in
 * place. GetGift only reads rewardRanks, while Caculate rewrites it through Force, so a second run
 * would multiply counts that are already scaled.
 */
#include "Scripts/Arena/ArenaReward.h"

#include <cmath>

std::vector<std::unique_ptr<Gift>> ArenaReward::GetGift(std::int32_t rank, std::int32_t top) const {
  std::vector<std::unique_ptr<Gift>> gifts;
  // Tested before the cast and the index, so a rank of 0, below 0 or past the last row yields an
  // empty list.
  if (rank < 1 || static_cast<std::size_t>(rank) > rewardRanks.size()) return gifts;
  const RewardRank& row = rewardRanks[static_cast<std::size_t>(rank - 1)];
  // The first bound that fits wins: place 10 takes top4_10, place 11 takes top11_39, and 0 or less
  // counts as place 1.
  const std::vector<GiftPack>& band = top <= 1    ? row.top1
                                      : top == 2  ? row.top2
                                      : top == 3  ? row.top3
                                      : top <= 10 ? row.top4_10
                                      : top <= 39 ? row.top11_39
                                                  : row.top40_50;
  for (const GiftPack& pack : band)
    if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  return gifts;
}

void ArenaReward::Force(std::vector<GiftPack>& giftPacks, float multiply) {
  for (GiftPack& pack : giftPacks) pack.count = static_cast<std::int32_t>(std::trunc(static_cast<float>(pack.count) * multiply));
}

void ArenaReward::Caculate() {
  for (std::size_t i = 0; i < rewardRanks.size(); ++i) {
    // Row 0 keeps its counts and row 2 doubles them; in row 1 a count of 5 becomes 7.5, cut to 7.
    const float multiply = 1.0f + 0.5f * static_cast<float>(i);
    RewardRank& row = rewardRanks[i];
    for (auto* band : {&row.top1, &row.top2, &row.top3, &row.top4_10, &row.top11_39, &row.top40_50})
      Force(*band, multiply);
  }
}
