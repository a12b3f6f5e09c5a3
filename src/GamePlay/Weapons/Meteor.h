#pragma once
// The meteor strike. Its template's animation drives it: "Fire" sizes the
// explosion to Range as the rock comes down, "TakeDamage" is the impact
// (screen shake, one area hit, and a fire ball thrown 50 units from the
// impact toward and past the world's origin, hurting what it crosses); the
// animation's end puts it away. Its user places it and sets its record,
// Range and target layers.
#include <string_view>

#include <engine/anim/AnimationEvent.h>
#include <engine/scene/Template.h>

#include "GamePlay/Weapons/Base_Area.h"

class Meteor : public Base_Area, public engine::IAnimationEventReceiver {
 public:
  engine::GameObject* explosiveObj = nullptr;       // template: the child effect
  const engine::Template* fireballSource = nullptr;  // template: a FireBall

  void Fire();
  void TakeDamage();
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;
};
