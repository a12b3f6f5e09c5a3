#pragma once
// The attribution stand-in: writes each record to the developer log and keeps
// it for tests.
#include <vector>

#include "engine/services/IAttribution.h"

namespace engine {

class AttributionStandIn : public IAttribution {
 public:
  struct Event {
    std::string name;
    std::map<std::string, std::string> values;
  };

  void TrackAdRevenue(const AdRevenue& revenue) override;
  void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values = {}) override;

  const std::vector<AdRevenue>& Revenues() const { return revenues_; }
  const std::vector<Event>& Events() const { return events_; }

 private:
  std::vector<AdRevenue> revenues_;
  std::vector<Event> events_;
};

}  // namespace engine
