#pragma once
// Invulnerable while standing in an immortal circle (its enter and exit).
#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectDestroyed.h"

class Base_Data;

class Hero_Immortal : public engine::Component, public IObjectDestroyed {
 public:
  int count = 0;
  Base_Data* data = nullptr;
  bool IsImmortal() const { return count > 0; }

  // No lower bound: an exit without its entry leaves the count below 0.
  void Immortal(bool value);
  void OnObjectDestroyed() override { count = 0; }

 public:  // hooks
  void OnCreate() override;
};
