#include "Scripts/Others/TimeSpan.h"

#include <engine/math/Saturate.h>

#include <cmath>

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // A span beyond the tick range (a saved or outside number) stops at its end.
  return TimeSpan(engine::SatCast<std::int64_t>(std::round(seconds * static_cast<double>(TicksPerSecond))));
}
