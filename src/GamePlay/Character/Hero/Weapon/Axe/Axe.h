#pragma once
// One axe of the axe talent: cuts what enters it (once per entry) with the
// weapon's record, shows a hit effect, plays "saw_hit" and pushes the target
// away from the hero.
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"

class Axe : public engine::Component, public engine::ITriggerListener {
 public:
  const engine::Template* hitSource = nullptr;  // template
  engine::LayerMask layerTarget;                // template
  Damager damager;                              // set by the weapon at each level

  // The live hero (null outside a stage).
  engine::GameObject* player() const;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
