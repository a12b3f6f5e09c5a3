/*
 * Shows a value against its cap, jumping to it while inactive and counting toward it while active.
 * DisplayValue records what is shown in oldValue, so an interrupted count continues from there.
 */
#include "GameMenu/Boards/BoardAdsReward/AdsRewardReserveProcess.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <engine/scene/GameObject.h>

#include "Scripts/Others/StringFormat.h"

void AdsRewardReserveProcess::SetValue(std::int32_t current, std::int32_t max) {
  if (!gameObject()->activeInHierarchy()) {
    DisplayValue(current, max);
    return;
  }
  StopRoutine(routine_);
  routine_ = StartRoutine(IEAnimate(current, max));
}

void AdsRewardReserveProcess::DisplayValue(std::int32_t current, std::int32_t max) {
  oldValue = current;
  if (countText)
    countText->text(StringFormat::Format("<size=80%>{0}</size><color=#90C3FA>/{1}",
                                         {std::to_string(current), std::to_string(max)}));
  // A cap of 0 shows an empty bar rather than a division by zero.
  if (bar) bar->value(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
}

engine::Routine AdsRewardReserveProcess::IEAnimate(std::int32_t current, std::int32_t max) {
  // The new cap appears at once, with the old value, before the pause.
  DisplayValue(oldValue, max);
  co_await engine::Wait::RealSeconds(1.0f);
  const std::int64_t gap = std::llabs(static_cast<std::int64_t>(current) - oldValue);
  // From 0 to 1000 the step is 50, which takes 20 frames; from 0 to 1010 it is still 50, with a
  // last move of 10. The minimum of 1 keeps gaps below 20 moving.
  const std::int64_t step = std::max<std::int64_t>(1, gap / 20);
  for (;;) {
    if (oldValue == current) {
      DisplayValue(current, max);
      co_return;
    }
    const std::int64_t left = static_cast<std::int64_t>(current) - oldValue;
    // Clamping the remaining distance makes the last move land exactly on the target, in either
    // direction.
    const std::int64_t move = std::clamp(left, -step, step);
    DisplayValue(static_cast<std::int32_t>(oldValue + move), max);
    co_await engine::Wait::NextFrame();
  }
}
