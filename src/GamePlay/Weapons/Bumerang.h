#pragma once
// The thrown blade: flies 20 units straight (without turning) while its child
// hitter hurts what it crosses; it ends at a collider of its mover's blocking
// layer, at the end of its flight, or when it is shot down. It damages nothing
// itself.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IDamageable.h"

class BumerangHitter;
class PointerMovement;

class Bumerang : public engine::Component, public engine::ITriggerListener, public IDamageable {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  BumerangHitter* hitter = nullptr;
  PointerMovement* pointerMovement = nullptr;

  void Fire(engine::Vector3 point);
  void TakeDamage(Damager& damager) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;
};
