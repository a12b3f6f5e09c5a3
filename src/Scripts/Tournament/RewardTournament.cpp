/*
 * Picks the gift packs of a place and collects the gifts they yield.
 */
#include "Scripts/Tournament/RewardTournament.h"

std::vector<std::unique_ptr<Gift>> RewardTournament::GetGift(std::int32_t topIndex) const {
  // With three lists, place 3 uses index 2, while places 4, 0 and -1 get rewardNormal.
  const bool top = topIndex >= 1 && static_cast<std::size_t>(topIndex) <= rewardTops.size();
  const std::vector<GiftPack>& packs = top ? rewardTops[static_cast<std::size_t>(topIndex - 1)].giftPacks : rewardNormal;
  std::vector<std::unique_ptr<Gift>> gifts;
  // A pack that yields no gift is skipped, so the result holds no null pointers.
  for (const GiftPack& pack : packs)
    if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  return gifts;
}
