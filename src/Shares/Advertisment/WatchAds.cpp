/*
 * Gates each advert format on the remove-ads purchase and on a loaded advert, then passes the
 * request to the advert manager. A rewarded video goes through more steps: pause the game, run the
 * countdown popup, show the video, then end the pause from the close callback. Every path that
 * leaves after the pause has begun must reach EndPause, or the game stays frozen and silent.
 */
#include "Shares/Advertisment/WatchAds.h"

#include <memory>

#include <engine/audio/AudioSystem.h>

#include "Scripts/BoardUIs/Boards/AdsConfirmManager.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeGame.h"
#include "Shares/Advertisment/AdsManager/AdsManager.h"

namespace {
void EndPause() {
  GameLayout::ShowProcess(false);
  TimeGame::TimeScaleAds(1.0f);
  engine::AudioListener::pause(false);
}

void ShowVideo(const std::function<void()>& onComplete) {
  AdsManager* manager = AdsManager::Instance();
  // The manager was there before the countdown but is looked up again after it; if it has gone,
  // the pause must still be lifted.
  if (!manager) {
    EndPause();
    return;
  }
  GameLayout::ShowProcess(true);
  // The reward runs at most once, whatever the mediation reports.
  auto granted = std::make_shared<bool>(false);
  manager->ShowRewardedVideo(
      [onComplete, granted](bool rewarded) {
        // A failed display grants nothing here; the pause is ended by the close callback, not by
        // this one. The flag is shared because copies of this callback must see the same value.
        if (!rewarded || *granted) return;
        *granted = true;
        if (onComplete) onComplete();
      },
      EndPause);
}
}  // namespace

bool WatchAds::IsLoadedVideoRewarded() {
  // True without any advert, since WatchRewardedVideo then grants the reward directly.
  if (GameDatas::RemoveAdsForever()) return true;
  AdsManager* manager = AdsManager::Instance();
  return manager && manager->IsReadyRewardedVideo();
}

void WatchAds::WatchRewardedVideo(std::function<void()> onComplete) {
  if (GameDatas::RemoveAdsForever()) {
    if (onComplete) onComplete();
    return;
  }
  if (!ServiceManager::Device().IsInternetReachable()) {
    GameNotice::PushNotice(language::LanguageManager::GetText("notice_noInternet"));
    return;
  }
  AdsManager* manager = AdsManager::Instance();
  // Checked before pausing, so this exit has nothing to undo; onComplete is dropped without a
  // call.
  if (!manager || !manager->IsReadyRewardedVideo()) return;
  TimeGame::TimeScaleAds(0.0f);
  engine::AudioListener::pause(true);
  auto action = [onComplete = std::move(onComplete)] { ShowVideo(onComplete); };
  // A scene without the countdown popup shows the video at once rather than
  // staying paused with nothing to end the pause.
  // A countdown that goes with its scene before reaching 0 must not leave the
  // game and its sound paused.
  if (!AdsConfirmManager::Confirm(action, EndPause)) action();
}

bool WatchAds::IsLoadedVideoInterstitial() {
  if (GameDatas::RemoveAdsForever()) return false;
  AdsManager* manager = AdsManager::Instance();
  return manager && manager->IsReadyInterstitialVideo();
}

void WatchAds::WatchInterstitialVideo() {
  if (IsLoadedVideoInterstitial()) AdsManager::Instance()->ShowInterstitialVideo();
}

bool WatchAds::IsLoadedVideoAppOpen() {
  if (GameDatas::RemoveAdsForever()) return false;
  AdsManager* manager = AdsManager::Instance();
  return manager && manager->IsReadyAppOpenVideo();
}

void WatchAds::WatchAppOpenVideo() {
  if (IsLoadedVideoAppOpen()) AdsManager::Instance()->ShowAppOpenVideo();
}
