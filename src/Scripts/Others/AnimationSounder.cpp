/*
 * Turns a "PlaySound" animation event into a call to the audio service and reports other names as
 * not handled.
 */
#include "Scripts/Others/AnimationSounder.h"

#include "Scripts/Others/AudioManager.h"

void AnimationSounder::PlaySound(const std::string& soundName) { AudioManager::PlaySoundStatic(soundName); }

bool AnimationSounder::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) {
  if (name != "PlaySound") return false;
  PlaySound(arg.stringValue);
  return true;
}
