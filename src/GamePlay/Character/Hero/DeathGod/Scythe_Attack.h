#pragma once
// DeathGod's scythe: spins one full turn per timeAttack seconds (0.3 of that
// while the hero's skill runs) and cuts what its blade sweeps through. The
// scythe talent raises damage and size and, at level 6, shows the stronger
// look. Its Attack does nothing: the blade hits on contact.
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class DeathGod_Skill;
class Scythe;
class ScytheDatabase;

class Scythe_Attack : public Weapon_Attack {
 public:
  engine::Transform* bodyRotate = nullptr;  // template: the spinning part
  DeathGod_Skill* skill = nullptr;            // the hero's own skill, found upward
  const ScytheDatabase* database = nullptr;
  Scythe* scythe = nullptr;                 // the blade among the children

  float timeAttack() const override;
  bool active() const override { return true; }
  // Gives the blade a new hit of the hero's damage times `value` (no critical hits).
  void ratioDamage(float value);
  void size(float value);
  void super(bool value);

 protected:
  void Attack() override {}

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnTalentChanged(const std::any& payload);
};
