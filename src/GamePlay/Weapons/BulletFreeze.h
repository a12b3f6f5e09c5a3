#pragma once
// The freezing shot: flies straight like the plain bullet, passes through
// targets, hurting, pushing and freezing each once per entry, and ends at the
// end of its flight, at any collider of its mover's blocking layer (whether
// the mover cuts its steps there or not) or when it is shot down.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IDamageable.h"

class PointerMovement;

class BulletFreeze : public engine::Component, public engine::ITriggerListener, public IDamageable {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  float timeFreeze = 0.0f;
  const engine::Template* explosiveSource = nullptr;
  PointerMovement* pointerMovement = nullptr;

  void Fire(engine::Vector3 point);
  void DestroyBullet();
  void TakeDamage(Damager& damager) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;
};
