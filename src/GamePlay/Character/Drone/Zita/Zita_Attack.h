#pragma once
// Zita sends a chain shot at its target that jumps on up to the record's
// spread count of hits within rangeSpread. While its skill lasts it attacks
// five times as often and also sends one at every target in range.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Drone_Attack.h"

class Zita_Skill;

class Zita_Attack : public Drone_Attack {
 public:
  static constexpr float rangeSpread = 5.0f;
  const engine::Template* bulletSource = nullptr;  // template: a BulletBouncing
  Zita_Skill* skill = nullptr;                     // found when created

  float timeAttack() const override;
  void Attack(engine::GameObject& aim) override;
  void Fire(engine::GameObject& aim);

 public:  // hooks
  void OnCreate() override;

 private:
  std::vector<engine::GameObject*> targets_;  // reused by every attack
};
