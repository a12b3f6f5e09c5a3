#pragma once
// A drill: flies straight at `speed`, bounces off the edges of the world
// camera's view (so it never leaves the screen, which follows the hero),
// bores through every enemy it meets (once per entry) and vanishes after
// its timeLife.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"

namespace engine {
class Camera;
}

class Drill : public engine::Component, public engine::ITriggerListener {
 public:
  engine::LayerMask layerTarget;  // template
  float speed = 8.0f;             // template
  float timeLife = 5.0f;          // set by the weapon
  Damager damager;                // set by the weapon
  engine::Vector3 direction;
  engine::Camera* camView = nullptr;

  void Fire(engine::Vector2 dir);
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void SetDirection(engine::Vector2 dir);
  void DestroyDrill();
};
