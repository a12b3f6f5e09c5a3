#pragma once
// Two cycles of two five-bullet fans 0.5 s apart along the hero's direction
// of the cycle's start, 5 s after each cycle.
#include <array>

#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

namespace engine {
class Transform;
}

class Boss_RadiatingBullets : public engine::Component, public IBossAction {
 public:
  static constexpr std::array<float, 5> kOffsets{110.0f, 100.0f, 90.0f, 80.0f, 70.0f};

  engine::LayerMask layerTarget;
  const engine::Template* bulletSource = nullptr;
  engine::Transform* posAttack = nullptr;
  engine::Transform* gun = nullptr;
  float damage = 1000.0f;
  bool action = false;

  bool CanAction() override { return true; }
  float Action() override;
  void Fan(engine::Vector2 d);

 public:  // hooks
  void OnUpdate() override;

 private:
  engine::Routine IEAction();
};
