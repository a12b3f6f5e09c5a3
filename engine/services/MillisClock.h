#pragma once
// The time source of the services that wait (advert display, fetch cache age,
// scripted delays): milliseconds on a monotonic clock. Tests pass a function
// that reads their own counter.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

using MillisClock = std::function<std::int64_t()>;

inline std::int64_t SteadyMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace engine
