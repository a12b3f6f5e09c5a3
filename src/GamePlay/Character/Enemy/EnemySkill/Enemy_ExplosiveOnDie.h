#pragma once
// A blast where the enemy falls: everything within 5 takes the unscaled damage.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"

class Enemy_ExplosiveOnDie : public Base_FindTarget {
 public:
  const engine::Template* explosiveSource = nullptr;
  float damage = 1000.0f;

  engine::Vector2 posCheck() const override;
  float range() const override { return rangeExplosive_; }
  void OnKnockedDown();

 public:  // hooks
  void OnCreate() override;

 protected:
  // Whether this run's enemies of the kind blast at all (asked once, at creation).
  virtual bool Subscribes() const { return true; }
  float rangeExplosive_ = 5.0f;

 private:
  std::vector<engine::GameObject*> targets_;
};
