/*
 * Turns the ladder index and lock time from GameDatas into a state for each rung and path node.
 * Setup runs when the board begins, when the index-changed event arrives and when the lock
 * countdown ends. While locked, that countdown writes the remaining time; otherwise the label
 * invites the player to watch.
 */
#include "Scripts/Others/GameExtension.h"
#include "GameMenu/Boards/BoardAdsReward/BoardAdsReward.h"

#include <cstdint>

#include "GameMenu/Boards/BoardAdsReward/AdsRewardItem.h"
#include "GameMenu/Boards/BoardAdsReward/AdsRewardNode.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"

int BoardAdsReward::index() { return GameDatas::indexAdsReward(); }
DateTime BoardAdsReward::timeTarget() { return GameDatas::timeAdsReward(); }

void BoardAdsReward::OnCreate() {
  adsRewardItems = gameObject()->GetComponentsInChildren<AdsRewardItem>(true);
  adsRewardNodes = gameObject()->GetComponentsInChildren<AdsRewardNode>(true);
}

void BoardAdsReward::OnStart() { events_.Listen({EventID::IndexAdsRewardChanged}, [this] { Setup(); }); }

// Hours are not wrapped at 24, so a lock of 90061 seconds reads 25 hours, 1 minute and 1 second.
std::string BoardAdsReward::ResetText(TimeSpan left) {
  const std::int64_t s = left.Ticks() / TimeSpan::TicksPerSecond;
  const auto d2 = GameExtension::TwoDigits;
  return StringFormat::Format("Reset after: {0}:{1}:{2}", {d2(s / 3600), d2(s / 60 % 60), d2(s % 60)});
}

void BoardAdsReward::Setup() {
  const bool open = timeTarget() < DateTime::Now();
  // The stored index counts from 1, the lists from 0. With index 2, rung 0 is watched, rung 1 is
  // open and rung 2 is locked; during the lock all of them get state 1.
  const int current = index() - 1;
  for (std::size_t r = 0; r < adsRewardItems.size() || r < adsRewardNodes.size(); ++r) {
    const int at = static_cast<int>(r);
    const int state = !open ? 1 : at < current ? -1 : at == current ? 0 : 1;
    if (r < adsRewardItems.size()) adsRewardItems[r]->Setup(state);
    if (r < adsRewardNodes.size()) adsRewardNodes[r]->Setup(state);
  }
  // Stopped before the open case returns, or an old countdown would go on overwriting the
  // invitation.
  StopRoutine(countdown_);
  if (open) {
    if (timeResetText) timeResetText->text(language::LanguageManager::GetText("watch_video"));
    return;
  }
  if (gameObject()->activeInHierarchy()) countdown_ = StartRoutine(IECountDown(timeTarget()));
}

engine::Routine BoardAdsReward::IECountDown(DateTime target) {
  // The board's own clock, a second per second of game time.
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
