#pragma once
// The very-hard-mode bubble: drifts toward where the hero was, re-aiming
// every 10 s; once the hero is inside its trigger it closes on the hero at 2
// units per second and bursts within 0.5 of it, slowing and hurting it with
// damage that grows by a fifth per stage.
#include <engine/math/Vector2.h>
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

class BubbleAttacker : public engine::Component, public engine::ITriggerListener {
 public:
  const engine::Template* explosiveSource = nullptr;
  engine::LayerMask layerTarget;
  float speed = 1.0f;
  float damage = 0.0f;
  float timeSlow = 5.0f;
  float percentageSlow = 35.0f;

  engine::Vector2 dir;
  float t = 0.0f;
  bool attacking = false;
  engine::Ref<engine::GameObject> target;

  void Attack();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnEnable() override;   // registers with the stage's bubble spawner
  void OnDisable() override;  // and leaves it
  void OnUpdate() override;
};
