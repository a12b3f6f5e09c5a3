#pragma once
// The chain shot: homes on a target, hurts it on arrival and flies on to the
// first other target within Range, until `spread` hits are spent or no other
// target is near. Only the target just hit is passed over, so a chain may come
// back to a target it hit before, never twice in a row.
#include <vector>

#include <engine/scene/Object.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class TargetMovement;

class BulletBouncing : public Base_FindTarget {
 public:
  Damager damager;
  float Range = 0.0f;
  TargetMovement* targetMovement = nullptr;

  void Fire(engine::GameObject* target, int spread);

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
  engine::GameObject* target() const { return target_.get(); }
  int spread() const { return spread_; }

 public:  // hooks
  void OnCreate() override;

 private:
  static constexpr std::size_t kCrowd = 64;
  void Arrive();
  engine::Ref<engine::GameObject> target_;
  int spread_ = 0;
  std::vector<engine::GameObject*> candidates_;  // reused by every jump
};
