#pragma once
// The brain of a boss: after its entry delay (untargetable meanwhile) it
// chooses again and again, at random, one of its attacks that can act, never
// the previous one while another can, and waits what the attack answers.
#include <vector>

#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectInit.h"
#include "GamePlay/Character/IVisible.h"

class IBossAction;

class Boss_Controller : public engine::Component, public IObjectInit, public IVisible {
 public:
  float timeDelay = 2.0f;
  std::vector<IBossAction*> actions;  // the boss object's own, in component order
  IBossAction* actionCurrent = nullptr;
  bool visible = false;
  bool isLast = false;  // written by the wave director

  void OnObjectInited() override;
  bool IsVisible() const override { return visible; }
  // The next action among those that can act (null when none can); sets actionCurrent.
  IBossAction* Choose();

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEAction();
  std::vector<IBossAction*> candidates_;
};
