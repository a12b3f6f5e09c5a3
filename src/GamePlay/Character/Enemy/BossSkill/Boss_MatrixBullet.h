#pragma once
// countBullet growing cubes at the boss's centre, 5 s apart, each turned at
// random; the spawn animation plays meanwhile. Its routine outlasts the wait
// it returns (15 s against 10 with three cubes).
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

namespace engine {
class Animator;
}

class Boss_MatrixBullet : public engine::Component, public IBossAction {
 public:
  const engine::Template* bulletSource = nullptr;  // carries MatrixBullet
  engine::Animator* anim = nullptr;
  std::string stateSpawn = "spawn";
  std::string stateIdle = "idle";
  engine::LayerMask layerTarget;
  float damage = 0.0f;
  int countBullet = 3;

  bool CanAction() override { return true; }
  float Action() override;

 private:
  engine::Routine IEAction();
};
