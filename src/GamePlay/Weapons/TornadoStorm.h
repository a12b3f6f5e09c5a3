#pragma once
// The drone's tornado: flies 20 units from where it stands toward a point
// without turning and then goes out; every target of its layers that it
// meets on the way takes its record and a push of 500 along its flight. It
// passes through everything (its mover does not block).
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"

class PointerMovement;

class TornadoStorm : public engine::Component, public engine::ITriggerListener {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  PointerMovement* pointerMovement = nullptr;

  void Fire(engine::Vector3 point);
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool HearsTriggerStay() const override { return false; }

 public:  // hooks
  void OnCreate() override;
};
