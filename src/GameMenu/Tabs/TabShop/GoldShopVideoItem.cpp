/*
 * Runs the video cycle from two saved values, the number of videos watched and the time the lock
 * ends. Setup shows either the button or the countdown, and it is also the place where a lock
 * starts and where an expired one is cleared. WatchVideo leads to Claim, which pays, raises the
 * count and calls Setup, so the last video of a cycle starts the lock. The end of the timer leads
 * back to Setup as well.
 */
#include "GameMenu/Tabs/TabShop/GoldShopVideoItem.h"

#include <string>

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/CountDown.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Shares/Advertisment/WatchAds.h"

std::int32_t GoldShopVideoItem::count() { return GameDatas::countWatchVideoShop(); }
DateTime GoldShopVideoItem::timeTarget() { return GameDatas::timeShopVideo(); }

void GoldShopVideoItem::Setup() {
  // A second pass is made only after an expired lock was cleared: the count is then below the
  // maximum, so that pass shows the button and returns.
  for (;;) {
    if (bonusText) bonusText->text("+" + GameExtension::ToGrouped(bonus()));
    if (watchVideoText)
      watchVideoText->text(StringFormat::Format("{0} {1}\n{2}/{3}",
                                                {language::LanguageManager::GetText("watch_video"), TextIcon::ads_white,
                                                 std::to_string(engine::SatAdd(count(), 1)), std::to_string(max())}));
    if (count() < max()) {
      ShowObject(buttonWatchVideo, true);
      if (titleText) titleText->text(language::LanguageManager::GetText("get_free"));
      return;
    }
    ShowObject(buttonWatchVideo, false);
    // A zero time means that no lock has been set. Only then is one started, so showing the page
    // again does not push the end back: a lock begun at 10:00 ends at 18:00 however often Setup
    // runs.
    if (timeTarget().IsZero()) GameDatas::timeShopVideo(DateTime::Now().AddHours(lockHours));
    if (timeTarget() < DateTime::Now()) {
      GameDatas::countWatchVideoShop(0);
      // The time is cleared together with the count; a leftover past time would make the next
      // cycle's lock expire at once.
      GameDatas::timeShopVideo(DateTime());
      continue;
    }
    if (timer) {
      engine::Ref<GoldShopVideoItem> self = this;
      timer->Action(
          timeTarget() - DateTime::Now(),
          [self](TimeSpan left) {
            if (GoldShopVideoItem* item = self.get(); item && item->titleText) item->titleText->text(GameExtension::Display(left));
          },
          [self] {
            // At the lock's very moment the time test still fails (it is
            // strict): a frame later, so that the refresh never loops on itself.
            if (GoldShopVideoItem* item = self.get()) item->StartRoutine(item->IESetupNextFrame());
          });
    }
    return;
  }
}

void GoldShopVideoItem::WatchVideo() {
  // No video beyond the cycle's five, whatever calls this.
  if (count() >= max()) return;
  engine::Ref<GoldShopVideoItem> self = this;
  WatchAds::WatchRewardedVideo([self] {
    if (GoldShopVideoItem* item = self.get()) item->Claim();
  });
}

void GoldShopVideoItem::Claim() {
  // Paid before the count rises, because bonus() depends on the count: with 2 videos watched it is
  // 2 * 500 + 1000 = 2000, and after the raise it would be 2500.
  GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), bonus()));
  EffectManager::GoldPop(transform());
  GameDatas::countWatchVideoShop(engine::SatAdd(count(), 1));
  Setup();
}

engine::Routine GoldShopVideoItem::IESetupNextFrame() {
  co_await engine::Wait::NextFrame();
  Setup();
}
