/*
 * Fills the win screen from `info`, which must be set before Setup runs, and leads on to the next
 * scene. Setup passes the experience values to LevelInit and LevelUp later hands the same ones to
 * StartExp. Both ways of claiming end in X2Reward, which uses the gifts and redraws the list.
 */
#include "GamePlay/Boards/BoardVictory.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/RewardsList.h"
#include "Scripts/Others/StringFormat.h"
#include "Shares/Advertisment/WatchAds.h"
#include "Shares/Advertisment/WatchInterstitial.h"

void BoardVictory::Setup() {
  SetupCommon(info.gameLevel, info.goldEarned);
  ShowGifts();
  if (engine::GameObject* o = buttonAds.get()) o->SetActive(true);
  if (engine::GameObject* o = buttonX2Free.get()) o->SetActive(false);
  if (engine::GameObject* o = claimedAds.get()) o->SetActive(false);
  LevelInit(info.level, info.expCurrent, info.expPlus);
  if (stageText)
    stageText->text(StringFormat::Format(
        "{0} {1}", {language::LanguageManager::GetText("stage"), std::to_string(GameSetup::stageSelected)}));
  AudioManager::PlaySoundStatic("win");
}

void BoardVictory::ShowGifts() {
  if (!rewardsList) return;
  std::vector<const Gift*> gifts;
  gifts.reserve(info.gifts.size());
  for (const auto& gift : info.gifts) gifts.push_back(gift.get());
  rewardsList->Setup(gifts);
}

void BoardVictory::LevelUp() { StartExp(info.level, info.expCurrent, info.expPlus); }

void BoardVictory::Home() {
  WatchInterstitial::WatchAdsOnQuitGame();
  LoadingManager::LoadScene("GameMenu");
}

void BoardVictory::PlayAgain() {
  WatchInterstitial::WatchAdsOnPlayAgain();
  LoadingManager::Reload();
}

void BoardVictory::Next() {
  const int stage = GameSetup::stageSelected;
  const int stages = static_cast<int>(ResourcesData::GetMapDatabases().size());
  // Stage numbers count from 1: with 10 maps, stage 9 may go on to 10, while stage 10 fails the
  // first test, so no zone is looked up for a stage 11.
  if (stage < stages && GameDatas::ClaimedZone(GameDatas::GetZoneOfStage(stage + 1))) {
    GameSetup::stageSelected = stage + 1;
    LoadingManager::Reload();
    return;
  }
  Home();
}

void BoardVictory::ClaimByAds() {
  // The callback may run after the board is gone; the Ref then yields null and nothing is claimed.
  engine::Ref<BoardVictory> self = this;
  WatchAds::WatchRewardedVideo([self] {
    if (BoardVictory* b = self.get()) b->X2Reward();
  });
}

void BoardVictory::ClaimFree() { X2Reward(); }

void BoardVictory::X2Reward() {
  for (const auto& gift : info.gifts) gift->Use();
  // The count is fixed before the loop because push_back grows the list it walks: gifts a, b
  // become a, b, a, b. Another call would use all four, hence the hidden buttons below.
  const std::size_t n = info.gifts.size();
  for (std::size_t i = 0; i < n; ++i) info.gifts.push_back(info.gifts[i]);
  ShowGifts();
  if (engine::GameObject* o = buttonAds.get()) o->SetActive(false);
  if (engine::GameObject* o = buttonX2Free.get()) o->SetActive(false);
  if (engine::GameObject* o = claimedAds.get()) o->SetActive(true);
}
