#pragma once
// What the game calls to show adverts. With remove-ads owned no advert shows
// and a rewarded video counts as watched at once.
//
// A rewarded video stops the stage and every sound from the start of its
// countdown popup until the video closes or fails to display (the ads factor
// of the time scale is 0 and the audio listener paused); the busy overlay
// shows while the video is asked for. `onComplete` runs once, only when the
// reward is earned.
#include <functional>

class WatchAds {
 public:
  static bool IsLoadedVideoRewarded();
  static void WatchRewardedVideo(std::function<void()> onComplete);
  static bool IsLoadedVideoInterstitial();
  static void WatchInterstitialVideo();
  static bool IsLoadedVideoAppOpen();
  static void WatchAppOpenVideo();
};
