/*
 * Sizes the effect in Fire and leaves the hit to the animation, whose event reaches TakeDamage
 * through OnAnimationEvent.
 */
#include "GamePlay/Weapons/SuperBoom.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraVibrate.h"

void SuperBoom::Fire() {
  if (explosiveObj) explosiveObj->transform().localScale({Range, Range, Range});
}

void SuperBoom::TakeDamage() {
  CameraVibrate::Vibrate(0.5f);
  AreaHit();
}

bool SuperBoom::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg&) {
  // The string must match the event name in the template's animation.
  if (name != "TakeDamage") return false;
  TakeDamage();
  return true;
}
