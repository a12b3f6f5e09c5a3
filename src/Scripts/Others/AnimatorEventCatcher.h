#pragma once
// Relays animation events by name to whoever subscribed ("attack", "fire", ...),
// and deactivates its object on "Off".
#include <string>

#include <engine/anim/AnimationEvent.h>
#include <engine/core/Event.h>
#include <engine/scene/Component.h>

class AnimatorEventCatcher : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  engine::Event<const std::string&> Event;

  void FireEvent(const std::string& eventName) {
    if (!Event.Empty()) Event.Invoke(eventName);
  }
  void Off();
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;
};
