/*
 * Runs a routine that reports the remaining time, waits one real second, holds while paused, then
 * subtracts that second.
 */
#include "Scripts/Others/CountDown.h"

#include <engine/scene/GameObject.h>

void CountDown::Action(TimeSpan time, std::function<void(TimeSpan)> onTime, std::function<void()> onTimeEnd) {
  active = true;
  if (!gameObject()->activeInHierarchy()) return;
  // A new Action replaces a count still running, whose onTimeEnd then never comes.
  StopRoutine(routine_);
  routine_ = StartRoutine(IECountDown(time, std::move(onTime), std::move(onTimeEnd)));
}

engine::Routine CountDown::IECountDown(TimeSpan time, std::function<void(TimeSpan)> onTime,
                                       std::function<void()> onTimeEnd) {
  const TimeSpan second = TimeSpan::FromSeconds(1.0);
  TimeSpan remaining = time;
  while (remaining > TimeSpan::Zero()) {
    if (onTime) onTime(remaining);
    co_await engine::Wait::RealSeconds(1.0f);
    // Waiting only when paused keeps the ticks a second apart, not a second and a frame.
    if (!active) co_await engine::Wait::Until([this] { return active; });
    remaining -= second;
  }
  // A starting time of zero or less skips the loop and goes straight to this report.
  if (onTime) onTime(remaining);
  if (onTimeEnd) onTimeEnd();
}
