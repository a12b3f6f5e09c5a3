/*
 * Handles two event names, matched exactly, and returns false for others so the caller can tell
 * they were not taken.
 */
#include "Scripts/Others/AnimatorEventCatcher.h"

#include <engine/scene/GameObject.h>

void AnimatorEventCatcher::Off() { gameObject()->SetActive(false); }

bool AnimatorEventCatcher::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) {
  if (name == "FireEvent") {
    FireEvent(arg.stringValue);
    return true;
  }
  if (name == "Off") {
    Off();
    return true;
  }
  return false;
}
