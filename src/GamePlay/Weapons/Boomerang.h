#pragma once
// The boomerang: out 7 units toward a point and back to its thrower, hurting
// every target it crosses on the way out and again on the way back; it goes
// out when it is back.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"

class BoomerangMovement;

class Boomerang : public engine::Component, public engine::ITriggerListener {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  BoomerangMovement* boomerangMovement = nullptr;

  void Fire(engine::Transform* root, engine::Vector3 point);
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;
};
