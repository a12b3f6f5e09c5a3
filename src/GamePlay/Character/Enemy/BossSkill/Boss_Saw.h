#pragma once
// Five saws across the hero's spot, each along a random line through where
// the hero stood when its warning line appeared, 1 s after that warning.
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

class Boss_Saw : public engine::Component, public IBossAction {
 public:
  const engine::Template* sawSource = nullptr;   // carries Bullet
  const engine::Template* hintSource = nullptr;  // carries PointerConnect
  engine::LayerMask layerTarget;
  float damage = 1000.0f;

  bool CanAction() override { return true; }
  float Action() override;

 private:
  engine::Routine IEAction();
};
