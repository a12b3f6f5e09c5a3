/*
 * Shows a lost stage's results from info, which must be filled before Setup, and offers two ways
 * out.
 */
#include "GamePlay/Boards/BoardDefeat.h"

#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Shares/Advertisment/WatchInterstitial.h"

void BoardDefeat::Setup() {
  SetupCommon(info.gameLevel, info.goldEarned);
  StartExp(info.level, info.expCurrent, info.expPlus);
  AudioManager::PlaySoundStatic("lose");
}

void BoardDefeat::Continue() {
  // In both exits the ad call comes before the load, which replaces the scene this board is in.
  WatchInterstitial::WatchAdsOnQuitGame();
  LoadingManager::LoadScene("GameMenu");
}

void BoardDefeat::PlayAgain() {
  WatchInterstitial::WatchAdsOnPlayAgain();
  LoadingManager::Reload();
}
