#pragma once
// The boss's poison trail: a pool at every unit of travel, and one every
// 15 s while it stands.
#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"

class Boss_ScatterPoison : public engine::Component {
 public:
  static constexpr float timePoison = 15.0f;
  static constexpr float sizePoison = 1.0f;

  const engine::Template* poisonSource = nullptr;  // carries Burn
  engine::LayerMask layerTarget;
  float damage = 0.0f;
  engine::Vector3 pointCurrent;
  float t = 0.0f;

  Damager damager() { return Damager(damage, this); }

 public:  // hooks
  void OnUpdate() override;
};
