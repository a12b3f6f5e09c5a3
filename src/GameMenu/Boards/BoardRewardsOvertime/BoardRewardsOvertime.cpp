/*
 * Turns the time since a saved start into gift counts and shows them. The span from timeAccumulate
 * becomes whole seconds in GetGifts and then a count per pack in Earned. The once-a-second refresh
 * and Claim both go through GetGifts, so the list and the grant follow the same sum. The saved
 * start is the state they share, and Claim moves it.
 */
#include "GameMenu/Boards/BoardRewardsOvertime/BoardRewardsOvertime.h"

#include <algorithm>
#include <limits>

#include "GameMenu/UIs/GiftsClaim.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"

DateTime BoardRewardsOvertime::timeTarget() { return GameDatas::timeRewardOvertime(); }

std::int32_t BoardRewardsOvertime::max() {
  return GameDatas::GetTimeMaxRewardsOvertime(GameDatas::levelRewardOvertime());
}

// std::clamp needs its upper bound at or above the lower one, so max() must not be negative.
TimeSpan BoardRewardsOvertime::timeAccumulate() {
  const TimeSpan cap(static_cast<std::int64_t>(max()) * TimeSpan::TicksPerHour);
  return std::clamp(DateTime::Now() - timeTarget(), TimeSpan::Zero(), cap);
}

std::int32_t BoardRewardsOvertime::Earned(std::int32_t packCount, std::int64_t seconds) {
  // Multiplying before dividing keeps part packs: a pack of 5 after 90 seconds gives 450 / 120 =
  // 3, while 90 / 120 taken first would give 0.
  const std::int64_t earned = static_cast<std::int64_t>(packCount) * std::max<std::int64_t>(seconds, 0) / 120;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(earned, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::vector<std::unique_ptr<Gift>> BoardRewardsOvertime::GetGifts() const {
  const std::int64_t seconds = timeAccumulate().Ticks() / TimeSpan::TicksPerSecond;
  std::vector<std::unique_ptr<Gift>> gifts;
  for (const GiftPack& pack : giftPacks)
    if (auto gift = pack.GetGift()) {
      gift->count = Earned(pack.count, seconds);
      gifts.push_back(std::move(gift));
    }
  return gifts;
}

void BoardRewardsOvertime::OnBegin() {
  // Without the stop, reopening the board or claiming would add a second endless refresh loop.
  StopAllRoutines();
  StartRoutine(IERefresh());
}

void BoardRewardsOvertime::Claim() {
  bool used = false;
  for (const auto& gift : GetGifts())
    if (gift->count > 0) {
      GiftsClaim::Use(*gift, transform());
      used = true;
    }
  // With nothing earned yet the start stays where it is, so claiming too early does not throw away
  // the time already run.
  if (!used) return;
  GameDatas::timeRewardOvertime(DateTime::Now());
  OnBegin();
}

engine::Routine BoardRewardsOvertime::IERefresh() {
  while (true) {
    if (timeText)
      timeText->text(
          StringFormat::Format("{0}: <color=green>{1}<color=white><size=120%>/{2}h {3}",
                               {language::LanguageManager::GetText("accumulated_time"),
                                GameExtension::Display(timeAccumulate()), std::to_string(max()), TextIcon::oclock}));
    if (rewardsList) rewardsList->Setup(GetGifts());
    co_await engine::Wait::Seconds(1.0f);
  }
}
