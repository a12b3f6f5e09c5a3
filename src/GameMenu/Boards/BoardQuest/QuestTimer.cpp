/*
 * Runs the countdown to the quest reset as a routine that rewrites the label once a second until
 * the target is reached.
 */
#include "GameMenu/Boards/BoardQuest/QuestTimer.h"

#include <cstdio>

#include <engine/scene/GameObject.h>

#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"

namespace {

// Fractions of a second are cut off and hours do not wrap: 3725 seconds give 01:02:05, a full day
// 24:00:00.
std::string Clock(TimeSpan left) {
  const std::int64_t seconds = left.Ticks() / TimeSpan::TicksPerSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

}  // namespace

void QuestTimer::OnCreate() {
  if (!timeResetText) timeResetText = gameObject()->GetComponent<engine::ui::Label>();
}

// Each time the label is enabled, a new routine reads the time afresh.
void QuestTimer::OnEnable() { StartRoutine(IECountDown()); }

engine::Routine QuestTimer::IECountDown() {
  DateTime clock = DateTime::Now();
  const DateTime target = QuestData::NextMidnight(clock);
  while (clock < target) {
    if (timeResetText)
      timeResetText->text(
          StringFormat::Format(language::LanguageManager::GetText("quest_reset_after"), {Clock(target - clock)}));
    // The clock is stepped, not read again: 2.5 seconds before the target the label shows 2, 1 and
    // 0 seconds, then the loop ends.
    clock = clock.AddSeconds(1);
    co_await engine::Wait::Seconds(1.0f);
  }
}
