#pragma once
// The engine system that polls the platform services at the start of every
// frame, in the order they were added. It does not own them.
#include <vector>

#include "engine/scene/System.h"
#include "engine/services/Pollable.h"

namespace engine {

class ServicePump : public EngineSystem {
 public:
  void Add(Pollable* service);
  void Remove(Pollable* service);
  void BeginFrame() override;

 private:
  std::vector<Pollable*> services_;
};

}  // namespace engine
