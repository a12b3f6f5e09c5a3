/*
 * Drives one rung: Setup shows its state, and a rewarded video leads to OnVideoWatched, which
 * grants the gifts, feeds the reserve box and advances the shared ladder index in GameDatas.
 * BoardAdsReward reads that index and the lock time to give the rungs their states.
 */
#include "GameMenu/Boards/BoardAdsReward/AdsRewardItem.h"

#include <memory>
#include <string>

#include "GameMenu/Boards/BoardAdsReward/AdsRewardBoxReserve.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Gifts/GemGift.h"
#include "Scripts/Datas/Gifts/GoldGift.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/RewardsList.h"
#include "Shares/Advertisment/WatchAds.h"

void AdsRewardItem::OnStart() {
  if (rewardsList) {
    std::vector<std::unique_ptr<Gift>> gifts;
    for (const GiftPack& pack : giftPacks)
      if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
    rewardsList->Setup(gifts);
  }
  if (orderText) orderText->text(std::to_string(transform()->GetSiblingIndex()));
}

void AdsRewardItem::Setup(int state) {
  ShowObject(watchedObj, state == -1);
  ShowObject(buttonWatch, state == 0);
  ShowObject(lockObj, state == 1);
  if (orderText) orderText->gameObject()->SetActive(state != 1);
}

void AdsRewardItem::OnWatchVideo() {
  engine::Ref<AdsRewardItem> self = this;
  // The reference lets the callback notice that the rung was destroyed while the video ran; in
  // that case nothing is granted here.
  WatchAds::WatchRewardedVideo([self] {
    if (AdsRewardItem* item = self.get()) item->OnVideoWatched();
  });
}

void AdsRewardItem::OnVideoWatched() {
  // Counted when the reward has arrived: a video asked for offline, with no
  // advert to show or closed early is no watched video.
  GameAnalytics::LogEventWatchVideo("board_video");
  for (const GiftPack& pack : giftPacks) {
    auto gift = pack.GetGift();
    if (!gift) continue;
    gift->Use();
    // The effect follows the concrete gift type; a gift that is neither gold nor gems is used
    // without one.
    if (dynamic_cast<const GoldGift*>(gift.get())) EffectManager::GoldPop(transform());
    else if (dynamic_cast<const GemGift*>(gift.get())) EffectManager::GemPop(transform());
  }
  if (goldStore) EffectManager::GoldPop(transform(), goldStore);
  if (gemStore) EffectManager::GemPop(transform(), gemStore);
  if (boxReserve) {
    boxReserve->AddGold(goldToBox);
    boxReserve->AddGem(gemToBox);
  }
  GameDatas::indexAdsReward(engine::SatAdd(GameDatas::indexAdsReward(), 1));
  // The index runs from 1 to 3. The third video makes it 4, which stores the lock time and then
  // returns it to 1; in this order a refresh after the reset already reads the new lock.
  if (GameDatas::indexAdsReward() >= 4) {
    GameDatas::timeAdsReward(DateTime::Now().AddHours(lockHours));
    GameDatas::indexAdsReward(1);
  }
}
