#pragma once
// The slash wave: flies Range units along a direction, growing from a fifth
// of its full size to all of it by the middle of a flight of at least 0.5
// units, hurting and pushing every target it crosses once per entry; it ends
// at the end of its flight or when it is shot down.
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IDamageable.h"

class PointerMovement;

class Slash : public engine::Component, public engine::ITriggerListener, public IDamageable {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  float Range = 0.0f;
  float size = 1.0f;
  PointerMovement* pointerMovement = nullptr;

  float distance = 0.0f;
  engine::Vector3 root;

  void Fire(engine::Vector2 dir);
  void OnNext(engine::Vector3 position);
  void TakeDamage(Damager& damager) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;
};
