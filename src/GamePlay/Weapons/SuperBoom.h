#pragma once
// The drone's big explosion: Fire sizes its effect to Range; its template's
// animation calls TakeDamage (screen shake and one area hit) and then puts it
// away.
#include <string_view>

#include <engine/anim/AnimationEvent.h>

#include "GamePlay/Weapons/Base_Area.h"

class SuperBoom : public Base_Area, public engine::IAnimationEventReceiver {
 public:
  engine::GameObject* explosiveObj = nullptr;  // template: the child effect

  void Fire();
  void TakeDamage();
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;
};
