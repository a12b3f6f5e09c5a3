#pragma once
// Base of the nine heroes' skills. The stage binds the hero skill button to
// Action; the level-up trigger waits while IsSkilling holds.
#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectDestroyed.h"

class Hero_Skill : public engine::Component, public IObjectDestroyed {
 public:
  void OnObjectDestroyed() override { IsSkilling(false); }
  virtual void Action() {}
  virtual bool IsSkilling() const { return isSkilling_; }
  virtual void IsSkilling(bool value) { isSkilling_ = value; }

 private:
  bool isSkilling_ = false;
};
