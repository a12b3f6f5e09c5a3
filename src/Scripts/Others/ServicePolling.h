#pragma once
// The persistent services hand their platform clients to the engine's
// ServicePump, which polls them once per frame; without a pump (some tests)
// the owner polls them itself.
#include <engine/scene/Engine.h>
#include <engine/services/Pollable.h>
#include <engine/services/ServicePump.h>

namespace service_polling {

// True when a pump polls the service from now on.
inline bool Start(engine::Pollable* service) {
  if (!service || !engine::Engine::HasCurrent()) return false;
  auto* pump = engine::Engine::Current().GetSystem<engine::ServicePump>();
  if (!pump) return false;
  pump->Add(service);
  return true;
}

inline void Stop(engine::Pollable* service) {
  if (!service || !engine::Engine::HasCurrent()) return;
  if (auto* pump = engine::Engine::Current().GetSystem<engine::ServicePump>()) pump->Remove(service);
}

}  // namespace service_polling
