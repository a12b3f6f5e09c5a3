#pragma once
// A blast where the enemy falls: everything within 5 takes the unscaled damage.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"

class Enemy_ExplosiveOnDie : public Base_FindTarget {
 public:
  const engine::Template* explosiveSource = nullptr;
  float damage = 1000.0f;
  static constexpr float rangeExplosive = 5.0f;

  engine::Vector2 posCheck() const override;
  float range() const override { return rangeExplosive; }
  void OnKnockedDown();

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<engine::GameObject*> targets_;
};
