#pragma once
// The straight shot: 20 units from where it is fired toward a point, passing
// through every target on its way and hurting each once per entry; a
// collider of its mover's blocking layer ends it when the mover blocks. It
// can itself be shot down.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IDamageable.h"

class PointerMovement;

class Bullet : public engine::Component, public engine::ITriggerListener, public IDamageable {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  const engine::Template* explosiveSource = nullptr;
  float force = 2.0f;
  PointerMovement* pointerMovement = nullptr;

  void Fire(engine::Vector3 point);
  void DestroyBullet();
  void TakeDamage(Damager& damager) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool HearsTriggerStay() const override { return false; }

 public:  // hooks
  void OnCreate() override;
};
