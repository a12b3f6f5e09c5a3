/*
 * Turns each ad revenue or event record into one line of the developer log, then appends a copy to
 * a list in memory, in call order.
 */
#include "engine/services/AttributionStandIn.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

void AttributionStandIn::TrackAdRevenue(const AdRevenue& revenue) {
  char amount[32];
  // Six decimals keep small amounts visible: 0.0012 logs as 0.001200, while the stored record
  // keeps the unrounded value.
  std::snprintf(amount, sizeof amount, "%.6f", revenue.value);
  Log::Info(std::string("attribution stand-in: ad revenue ") + amount + " " + revenue.currency + " from " +
            revenue.networkName + " (" + AdFormatName(revenue.format) + ", " + revenue.adUnitId + ")");
  revenues_.push_back(revenue);
}

void AttributionStandIn::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  std::string text = "attribution stand-in: event " + name;
  for (const auto& [k, v] : values) text += " " + k + "=" + v;
  Log::Info(text);
  events_.push_back({name, values});
}

}  // namespace engine
