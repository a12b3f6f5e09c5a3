#pragma once
// Chases the hero for 5 s with the enemy drive, then stops.
#include <engine/scene/Component.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

class Enemy_Motor;

class Boss_FollowPlayer : public engine::Component, public IBossAction {
 public:
  Enemy_Motor* motor = nullptr;

  bool CanAction() override { return true; }
  float Action() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEAction();
};
