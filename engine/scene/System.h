#pragma once
// An engine-wide system: a module of the platform layer that takes part in the
// frame (service pumps, physics, rendering, audio). Systems are owned by the
// Engine and called in the order they were added, at these points of the frame:
//
//   BeginFrame   after input, before anything of the frame (poll sockets, curl)
//   FixedStep    once per fixed step, after the components' fixed hooks
//   AfterFixed   after all fixed steps of the frame (deliver queued notifications)
//   Animate      after late steps (animation, with its events)
//   Render       after the second pending-first-frame pass
//   EndFrame     after end-of-frame routines and deferred destruction
//   OnSceneUnloaded / OnSceneLoaded   around a scene change
#include <string>

namespace engine {

class Scene;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*fixedDeltaTime*/) {}
  virtual void AfterFixed() {}
  virtual void Animate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void OnSceneUnloaded(const std::string& /*sceneName*/) {}
  virtual void OnSceneLoaded(const std::string& /*sceneName*/) {}
};

}  // namespace engine
