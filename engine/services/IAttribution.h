#pragma once
// Attribution: advert revenue and named events reported to the attribution service.
#include <map>
#include <string>

#include "engine/services/IAdMediation.h"

namespace engine {

class IAttribution {
 public:
  virtual ~IAttribution() = default;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values = {}) = 0;
};

}  // namespace engine
