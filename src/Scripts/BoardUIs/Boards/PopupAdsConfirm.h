#pragma once
// The rewarded-video countdown. Its animation calls SetCount at each step;
// at 0 it runs the callback once and hides.
#include <functional>

#include <engine/anim/AnimationEvent.h>
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

class PopupAdsConfirm : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  engine::ui::Label* countText = nullptr;
  std::function<void()> callback;

  void SetCount(int count);
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;
};
