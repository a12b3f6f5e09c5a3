/*
 * Turns a zone's chest into gifts the caller owns, skipping packs without a gift.
 */
#include "Scripts/Datas/Gifts/ZoneReward.h"

std::vector<std::unique_ptr<Gift>> ZoneReward::GetGifts(std::int32_t zone) const {
  std::vector<std::unique_ptr<Gift>> gifts;
  // With 3 chests, zones 2 to 4 map to indexes 0 to 2; zone 5 gives 3 and returns empty.
  if (zone < 2 || static_cast<std::size_t>(zone - 2) >= zoneRewardStructs.size()) return gifts;
  for (const auto& pack : zoneRewardStructs[static_cast<std::size_t>(zone - 2)].giftPacks)
    if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  return gifts;
}
