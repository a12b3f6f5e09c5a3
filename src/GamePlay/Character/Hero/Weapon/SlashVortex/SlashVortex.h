#pragma once
// The damage part of the slash vortex's particle effect: its particles
// collide only with layerTarget (asked of the physics grid), and every
// particle that strikes an object with damage intake hurts it with the
// vortex's hit, once each time it enters it. The effect plays once when its
// object is shown and hides the object when its last particle has gone.
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

class SlashVortex : public engine::Component {
 public:
  engine::LayerMask layerTarget;  // template
  Damager damager;                // set by the weapon at each vortex
  engine::ParticleEmitter* particle = nullptr;

  // One particle's strike on an object.
  void OnParticleCollision(engine::GameObject& other);

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;
};
