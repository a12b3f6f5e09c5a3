#pragma once
// The damaging part of the thrown blade (a child of its Bumerang, with its
// own trigger): hurts every target that enters it, passing through.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"

class BumerangHitter : public engine::Component, public engine::ITriggerListener {
 public:
  Damager damager;
  engine::LayerMask layerTarget;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
