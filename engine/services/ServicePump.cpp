#include "engine/services/ServicePump.h"

#include <algorithm>

namespace engine {

void ServicePump::Add(Pollable* service) {
  if (service && std::find(services_.begin(), services_.end(), service) == services_.end())
    services_.push_back(service);
}

void ServicePump::Remove(Pollable* service) {
  services_.erase(std::remove(services_.begin(), services_.end(), service), services_.end());
}

void ServicePump::BeginFrame() {
  // A service's callback may add or remove services; index so the pass survives it.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Poll();
}

}  // namespace engine
