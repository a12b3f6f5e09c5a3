#pragma once
// A small blast where the enemy falls, within 2, only in very hard normal
// stages while the remote switch type_very_hard_mode is 1.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"

class Enemy_ExplosiveOnDieHardMode : public Base_FindTarget {
 public:
  const engine::Template* explosiveSource = nullptr;
  float damage = 1000.0f;
  static constexpr float rangeExplosive = 2.0f;

  // Whether this run's enemies blast on death.
  static bool Active();
  engine::Vector2 posCheck() const override;
  float range() const override { return rangeExplosive; }
  void OnKnockedDown();

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<engine::GameObject*> targets_;
};
