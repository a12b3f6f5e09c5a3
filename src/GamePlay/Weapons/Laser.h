#pragma once
// A damaging beam whose shape and life its user controls: every target that
// enters its trigger is hurt once per entry, with an optional hit effect at
// the target.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"

class Laser : public engine::Component, public engine::ITriggerListener {
 public:
  Damager damager;
  engine::LayerMask layerTarget;
  const engine::Template* explosiveSource = nullptr;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
