#pragma once
// Plays sounds named by animation events ("PlaySound" with the key as its text argument).
#include <engine/anim/AnimationEvent.h>
#include <engine/scene/Component.h>

class AnimationSounder : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  void PlaySound(const std::string& soundName);
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;
};
