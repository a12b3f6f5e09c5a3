#pragma once
// The boss's growing cube: from Fire on it grows and spins where it stands,
// hurting every target inside it once per physics step (never while the stage
// is paused); past a size of 6 it plays its "fade" animation, which ends it.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"

namespace engine {
class Animator;
}

class MatrixBullet : public engine::Component, public engine::ITriggerListener {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  float speed = 1.0f;        // growth of the scale per second
  float speedRotate = 10.0f;  // a tenth of the spin in degrees per second
  engine::Animator* animator = nullptr;

  float size = 0.0f;
  float angle = 0.0f;
  int dirRotate = 1;

  void Fire();
  void OnTriggerStay2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool fading_ = false;
};
