#pragma once
// Three charges, one after the other: aim 2 s, mark the hero's spot, 0.5 s,
// then a dash straight onto the mark at 10 units per second.
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"
#include "GamePlay/Character/IObjectDestroyed.h"

namespace engine {
class Transform;
}

class Boss_Gore : public engine::Component, public IBossAction, public IObjectDestroyed {
 public:
  static constexpr float kSpeed = 10.0f;
  engine::Transform* gun = nullptr;
  const engine::Template* hintSource = nullptr;  // the mark on the hero's spot
  bool lookAtPlayer = false;

  bool CanAction() override { return true; }
  float Action() override;
  void OnObjectDestroyed() override { lookAtPlayer = false; }
  int charges() const { return charges_; }

 public:  // hooks
  void OnUpdate() override;

 private:
  engine::Routine IEAction();
  int charges_ = 0;  // charges begun since the action started
};
