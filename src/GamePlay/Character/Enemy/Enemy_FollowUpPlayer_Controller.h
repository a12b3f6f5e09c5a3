#pragma once
// Makes the enemy chase the live hero (read anew each frame, so a changed
// hero is followed).
#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectInit.h"

class Enemy_Motor;

class Enemy_FollowUpPlayer_Controller : public engine::Component, public IObjectInit {
 public:
  Enemy_Motor* motor = nullptr;
  void OnObjectInited() override;

 public:  // hooks
  void OnCreate() override;
};
