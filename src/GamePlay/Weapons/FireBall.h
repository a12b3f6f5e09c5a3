#pragma once
// The fire ball: flies to a position, hurting every target it crosses, then
// plays its "disappear" animation, whose end calls Off.
#include <string_view>

#include <engine/anim/AnimationEvent.h>
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"

namespace engine {
class Animator;
}
class PointerMovement;

class FireBall : public engine::Component, public engine::ITriggerListener, public engine::IAnimationEventReceiver {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  PointerMovement* pointerMovement = nullptr;
  engine::Animator* animator = nullptr;

  void Fire(engine::Vector3 position);
  void Off();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;

 public:  // hooks
  void OnCreate() override;
};
