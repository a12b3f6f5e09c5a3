#pragma once
// The chain lightning: a bolt sprite (2.56 units long at scale 1) stretched
// from a fixed root point to its target, following the target. Each
// "TakeDamage" event of its animation hurts the target, then the bolt jumps
// from that target to the first target within 4 of the bolt's middle (the
// one just hit included) while jumps are left; otherwise it goes out. So it
// hurts at most four times.
#include <string_view>

#include <engine/anim/AnimationEvent.h>
#include <engine/math/Vector3.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class LightningStrike : public Base_FindTarget, public engine::IAnimationEventReceiver {
 public:
  static constexpr float kSpriteLength = 2.56f;

  Damager damager;
  engine::Ref<engine::GameObject> target;
  engine::Vector3 root;
  int spread = 0;

  // Aims from the root's position of this moment; three jumps allowed.
  void Fire(engine::Transform* rootTransform, engine::GameObject* newTarget);
  // Re-aims without changing the jumps left.
  void Attack(engine::Vector3 newRoot, engine::GameObject* newTarget);
  void TakeDamage();
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override;

  engine::Vector2 posCheck() const override;
  float range() const override { return 4.0f; }

 public:  // hooks
  void OnUpdate() override;

 private:
  void LayOut();
};
