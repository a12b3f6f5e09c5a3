#pragma once
// The mini-gun's landing blast, called by its landing animation: every
// target within 3 of the gun takes the dropper's record once, and the
// explosion shows at a scale of 3.
#include <string_view>
#include <vector>

#include <engine/anim/AnimationEvent.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class MiniGun_Drop : public Base_FindTarget, public engine::IAnimationEventReceiver {
 public:
  Damager damager;                                    // set by the dropper
  const engine::Template* explosiveSource = nullptr;  // template

  engine::Vector2 posCheck() const override;
  float range() const override { return 3.0f; }
  void OnDrop();
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;

 private:
  std::vector<engine::GameObject*> targets_;
};
