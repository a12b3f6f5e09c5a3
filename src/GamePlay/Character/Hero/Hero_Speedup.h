#pragma once
// Double speed while any speed-up runs (they do not multiply).
#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectDestroyed.h"

class Base_Data;

class Hero_Speedup : public engine::Component, public IObjectDestroyed {
 public:
  Base_Data* data = nullptr;
  int count = 0;
  bool IsSpeedup() const { return count > 0; }

  void Speedup(float time);
  void OnObjectDestroyed() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine Timer(float time);
};
