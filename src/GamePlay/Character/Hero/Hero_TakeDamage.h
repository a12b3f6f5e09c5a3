#pragma once
// Every hit on the hero: ignored while immune or immortal; the team's damage
// resistance lowers the hit for the hero alone (the caller's record is left
// as it was, since areas and projectiles hand one record to every target and
// tick); then the base rule.
#include "GamePlay/Character/Base_TakeDamage.h"

class Hero_Immune;
class Hero_TeamAbility;
class Hero_Immortal;

class Hero_TakeDamage : public Base_TakeDamage {
 public:
  Hero_Immune* immune = nullptr;
  Hero_TeamAbility* teamAbility = nullptr;
  Hero_Immortal* immortal = nullptr;

  void TakeDamage(Damager& damager) override;

 public:  // hooks
  void OnCreate() override;
};
