#pragma once
// Immunity periods: while any runs the hero sits on the layer
// "ImmunityEnemy", so queries and contacts that look for it on its usual
// layer do not find it, and its damage intake ignores hits.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/IObjectDestroyed.h"

class Base_Data;

class Hero_Immune : public engine::Component, public IObjectDestroyed {
 public:
  engine::Ref<engine::GameObject> shieldObj;  // template
  int layer = 0;
  int count = 0;
  Base_Data* data = nullptr;

  bool IsImmunity() const { return count > 0; }
  static int layerImmunityEnemy();

  void Immunity(float time);
  void OnObjectDestroyed() override;
  virtual void SetState();

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine Timer(float time);
};
