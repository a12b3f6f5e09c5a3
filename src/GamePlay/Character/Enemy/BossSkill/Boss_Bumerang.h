#pragma once
// Aims 1 s, then a fan of five boomerangs 36 degrees apart, from 90 degrees
// right of the hero's direction to 54 degrees left of it; none flies straight
// at the hero.
#include <array>

#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

namespace engine {
class Transform;
}

class Boss_Bumerang : public engine::Component, public IBossAction {
 public:
  static constexpr std::array<float, 5> kOffsets{0.0f, 36.0f, 72.0f, 108.0f, 144.0f};

  engine::LayerMask layerTarget;
  const engine::Template* bumerangSource = nullptr;  // carries Bumerang
  engine::Transform* posAttack = nullptr;
  engine::Transform* gun = nullptr;
  float damage = 1000.0f;
  bool action = false;

  bool CanAction() override { return true; }
  float Action() override;

 public:  // hooks
  void OnUpdate() override;

 private:
  engine::Routine IEAction();
};
