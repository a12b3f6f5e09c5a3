#pragma once
// The slash vortex talent (Megan's own): at the interval of its level (under
// the energy cube) it sets off a whirl of blade particles around the hero and
// arms it with a hit carrying the hero's damage of that moment times the
// level's ratio. A vortex still running when the next is due is not
// restarted; it only takes the new hit.
#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

class SlashVortex;
class SlashVortexDatabase;

class SlashVortex_Attack : public Talent_Attack {
 public:
  SlashVortex_Attack() : Talent_Attack(TalentID::slashVortex) {}

  engine::GameObject* slashObj = nullptr;  // template: the effect
  SlashVortex* slashVortex = nullptr;      // template: its damage part
  float timeLoad = 0.0f;
  float damageRatio = 0.0f;
  const SlashVortexDatabase* database = nullptr;

  bool Activate() const { return activate; }
  void Activate(bool value) { activate = value; }
  float timeAttack() const override { return timeAttackMultiply * timeLoad; }
  Damager damager() { return Damager(damageRatio * heroDamage(), this); }

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
};
