/*
 * Supplies the current calendar time through a replaceable clock, using the system clock while no
 * replacement is set.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

WallTime SystemWallClock::NowLocal() const {
  const auto now = std::chrono::system_clock::now();
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  // The offset is taken from the same instant as the microseconds, so the two agree even around a
  // daylight-saving change.
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  return {static_cast<std::int64_t>(micros), static_cast<std::int32_t>(local.tm_gmtoff)};
}

namespace {
std::shared_ptr<IWallClock> g_clock;
SystemWallClock g_system;
}  // namespace

const IWallClock& WallClock::Get() { return g_clock ? *g_clock : g_system; }
// Dropping the last owner of the old clock ends any reference Get returned to it.
void WallClock::Set(std::shared_ptr<IWallClock> clock) { g_clock = std::move(clock); }

}  // namespace engine
