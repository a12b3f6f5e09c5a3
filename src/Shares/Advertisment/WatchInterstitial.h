#pragma once
// The pacing of interstitials on the result boards: only once 12 hours have
// passed since the first start (device's local clock) and past stage 4, and
// then on every third call of each kind (3rd, 6th, 9th ...). An offer that
// finds no advert ready is used up all the same. The counters start at 0 with
// every run of the app and are not saved.
class WatchInterstitial {
 public:
  static constexpr double kHoursAfterFirstOpen = 12.0;
  static constexpr int kStageAbove = 4;

  static inline int countQuitGame = 0;
  static inline int countPlayAgain = 0;

  static bool canShowAds();
  // Leaving a stage for the menu.
  static void WatchAdsOnQuitGame();
  // The play-again buttons of the result boards.
  static void WatchAdsOnPlayAgain();

  static void Reset() { countQuitGame = countPlayAgain = 0; }

 private:
  static void Count(int& counter);
};
