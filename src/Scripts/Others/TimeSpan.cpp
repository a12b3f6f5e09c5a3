#include "Scripts/Others/TimeSpan.h"

#include <cmath>

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}
