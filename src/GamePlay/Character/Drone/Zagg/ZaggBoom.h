#pragma once
// Zagg's shell: flies to its point and there breaks into six bombs that land
// one unit around it, each carrying the shell's record and layers and
// exploding within 2 on the first target that comes near.
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"

class PointerMovement;

class ZaggBoom : public engine::Component {
 public:
  static constexpr int countBomb = 6;
  static constexpr float rangeBomb = 2.0f;
  const engine::Template* bombSource = nullptr;  // template: a Bomb
  Damager damager;                               // set by the attack
  engine::LayerMask layerTarget;                 // set by the attack
  PointerMovement* movement = nullptr;

  void Fire(engine::Vector3 point);
  // Its arrival.
  void Action();

 public:  // hooks
  void OnCreate() override;
};
