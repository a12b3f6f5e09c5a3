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
  // Runs instead when the countdown goes away before it reached 0 (its scene
  // unloaded), so whoever paused for it can resume.
  std::function<void()> abandoned;

  void SetCount(int count);
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;

 protected:
  void OnDisable() override;
};
