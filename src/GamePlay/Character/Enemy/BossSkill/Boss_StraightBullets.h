#pragma once
// Aims 1 s, then five shots at the hero 0.5 s apart, each re-aimed.
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

namespace engine {
class Transform;
}

class Boss_StraightBullets : public engine::Component, public IBossAction {
 public:
  engine::LayerMask layerTarget;
  const engine::Template* bulletSource = nullptr;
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
