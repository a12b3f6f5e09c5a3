#pragma once
// Steps the physics worlds of the active and the persistent scene once per
// fixed step of the engine (50 Hz of scaled time; the Engine runs no fixed
// step while the time scale is 0, so nothing moves and no contact is reported
// then). The app adds it once: engine.AddSystem<PhysicsSystem2D>().
#include "engine/scene/System.h"

namespace engine {

class PhysicsSystem2D : public EngineSystem {
 public:
  void FixedStep(float fixedDeltaTime) override;
};

}  // namespace engine
