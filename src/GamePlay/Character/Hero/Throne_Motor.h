#pragma once
// Throne drives 1.7 times as fast while its immunity (invisibility) runs.
#include "GamePlay/Character/Hero/Hero_Motor.h"

class Throne_Immune;

class Throne_Motor : public Hero_Motor {
 public:
  Throne_Immune* immune = nullptr;
  float Speed() const override;

 public:  // hooks
  void OnCreate() override;
};
