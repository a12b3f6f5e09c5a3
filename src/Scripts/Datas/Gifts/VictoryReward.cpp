/*
 * Turns the reward list of a difficulty into gifts the caller owns, in list order. Packs without a
 * gift are skipped, so the result can be shorter than the list.
 */
#include "Scripts/Datas/Gifts/VictoryReward.h"

std::vector<std::unique_ptr<Gift>> VictoryReward::GetGifts(GameLevel gameLevel) const {
  const std::vector<GiftPack>& packs = gameLevel == GameLevel::hard     ? giftPacksHard
                                       : gameLevel == GameLevel::normal ? giftPacksEasy
                                                                        : giftPacksVeryHard;
  std::vector<std::unique_ptr<Gift>> gifts;
  for (const auto& pack : packs)
    if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  return gifts;
}
