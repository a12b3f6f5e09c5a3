/*
 * Holds interstitials back until the player has had the game for a while and got far enough, then
 * offers one on every third counted call.
 */
#include "Shares/Advertisment/WatchInterstitial.h"

#include <engine/core/StaticState.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/DateTime.h"
#include "Shares/Advertisment/WatchAds.h"

bool WatchInterstitial::canShowAds() {
  const double hours = (DateTime::Now() - GameDatas::timeFirstOpen()).TotalHours();
  return hours >= kHoursAfterFirstOpen && GameDatas::StageCurrent() > kStageAbove;
}

void WatchInterstitial::Count(int& counter) {
  if (!canShowAds()) return;
  // Calls refused above are not counted. Counts 1 and 2 pass quietly; the third makes 3, resets to
  // 0 and offers the advert.
  if (++counter > 2) {
    counter = 0;
    WatchAds::WatchInterstitialVideo();
  }
}

void WatchInterstitial::WatchAdsOnQuitGame() { Count(countQuitGame); }
void WatchInterstitial::WatchAdsOnPlayAgain() { Count(countPlayAgain); }

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("WatchInterstitial", [] { WatchInterstitial::Reset(); });
}  // namespace
