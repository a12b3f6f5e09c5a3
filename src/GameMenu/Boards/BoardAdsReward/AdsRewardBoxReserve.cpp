/*
 * Holds gold and gems in two GameDatas stores until they are bought or expire. Fill raises a store
 * and, when that completes the box, saves the expiry time; Setup redraws everything from GameDatas
 * and, while the box is full, runs a countdown that calls Setup again at its end. Buy hands the
 * amounts on sale to the purchase callback, which pays them through GetReward and then refreshes
 * the box if it still exists.
 */
#include "Scripts/Others/GameExtension.h"
#include "GameMenu/Boards/BoardAdsReward/AdsRewardBoxReserve.h"

#include <algorithm>

#include "GameMenu/Boards/BoardAdsReward/AdsRewardReserveProcess.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Purchaser/GamePurchaser.h"

std::int32_t AdsRewardBoxReserve::goldStore() { return GameDatas::adsRewardGoldStore(); }
std::int32_t AdsRewardBoxReserve::gemStore() { return GameDatas::adsRewardGemStore(); }
DateTime AdsRewardBoxReserve::timeTarget() { return GameDatas::timeLifeBoxReserve(); }

void AdsRewardBoxReserve::OnEnable() { Setup(); }

// Works on whole seconds, dropping any fraction. For 93784 seconds the parts are 1 day, 2 hours, 3
// minutes and 4 seconds: the divisions by 3600 and 60 are wrapped by % 24 and % 60, the days are
// not wrapped.
std::string AdsRewardBoxReserve::ResetText(TimeSpan left) {
  const std::int64_t s = left.Ticks() / TimeSpan::TicksPerSecond;
  const auto d2 = GameExtension::TwoDigits;
  return StringFormat::Format("Reset after: {0}. {1}:{2}:{3}",
                              {d2(s / 86400), d2(s / 3600 % 24), d2(s / 60 % 60), d2(s % 60)});
}

void AdsRewardBoxReserve::Fill(bool toGold, std::int32_t value, std::int32_t capGold, std::int32_t capGem) {
  const auto isFull = [capGold, capGem] {
    return GameDatas::adsRewardGemStore() >= capGem && GameDatas::adsRewardGoldStore() >= capGold;
  };
  // Fullness is taken before and after the write, so the deadline is set just by the addition that
  // completes the box. Adding to a box that is already full does not push the deadline back. With
  // gold at 4500 and a cap of 5000, adding 1000 stores 5000.
  const bool wasFull = isFull();
  if (toGold)
    GameDatas::adsRewardGoldStore(std::min(engine::SatAdd(GameDatas::adsRewardGoldStore(), value), capGold));
  else
    GameDatas::adsRewardGemStore(std::min(engine::SatAdd(GameDatas::adsRewardGemStore(), value), capGem));
  if (!wasFull && isFull()) GameDatas::timeLifeBoxReserve(DateTime::Now().AddDays(2));
}

void AdsRewardBoxReserve::AddGold(std::int32_t value) {
  Fill(true, value, maxGold, maxGem);
  Setup();
}

void AdsRewardBoxReserve::AddGem(std::int32_t value) {
  Fill(false, value, maxGold, maxGem);
  Setup();
}

void AdsRewardBoxReserve::Setup() {
  // A second pass happens only after an expiry: with caps above zero the emptied box is no longer
  // full, so that pass redraws it and returns.
  for (;;) {
    ShowObject(buttonBuy, goldStore() > 0 || gemStore() > 0);
    if (gold) gold->SetValue(goldStore(), maxGold);
    if (gem) gem->SetValue(gemStore(), maxGem);
    ShowObject(resetObj, full());
    ShowObject(titleObj, !full());
    if (!full()) return;
    if (DateTime::Now() > timeTarget()) {
      // Full and expired while nobody bought it: the box shows empty.
      GameDatas::adsRewardGoldStore(0);
      GameDatas::adsRewardGemStore(0);
      continue;
    }
    // The previous countdown ends first, so that two of them never write the label in turn. An
    // inactive box starts none; OnEnable runs Setup again when it is shown.
    StopRoutine(countdown_);
    if (gameObject()->activeInHierarchy()) countdown_ = StartRoutine(IECountDown(timeTarget()));
    return;
  }
}

engine::Routine AdsRewardBoxReserve::IECountDown(DateTime target) {
  // The board's own clock, a second per second of game time: it stops while
  // a video holds the game.
  DateTime clock = DateTime::Now();
  while (clock < target) {
    if (timeResetText) timeResetText->text(ResetText(target - clock));
    clock = clock.AddSeconds(1);
    co_await engine::Wait::Seconds(1.0f);
  }
  // At the very moment of the end the time test still fails (it is strict):
  // a frame later, not at once, so that the refresh never loops on itself.
  co_await engine::Wait::NextFrame();
  Setup();
}

void AdsRewardBoxReserve::Buy() {
  goldBonus = goldStore();
  gemBonus = gemStore();
  const std::int32_t goldPaid = goldBonus, gemPaid = gemBonus;
  engine::Ref<AdsRewardBoxReserve> self = this;
  // The callback carries its own copies of the amounts and pays before it looks at the component,
  // so a purchase that completes after the board has gone is still granted. Emptying the stores
  // first also lets Setup draw the empty box.
  GamePurchaser::BuyProduct(productID, [self, goldPaid, gemPaid] {
    GetReward(goldPaid, gemPaid);
    if (AdsRewardBoxReserve* box = self.get()) {
      if (box->gold) EffectManager::GoldPop(box->gold->transform());
      if (box->gem) EffectManager::GemPop(box->gem->transform());
      box->Setup();
    }
  });
}

void AdsRewardBoxReserve::GetReward(std::int32_t goldPaid, std::int32_t gemPaid) {
  GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), goldPaid));
  GameDatas::Gem(engine::SatAdd(GameDatas::Gem(), gemPaid));
  GameDatas::adsRewardGoldStore(0);
  GameDatas::adsRewardGemStore(0);
}
