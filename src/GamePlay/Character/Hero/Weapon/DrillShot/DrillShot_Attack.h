#pragma once
// The drill shot: at each reload `countDrill` drills leave the hero in random
// directions with the level's damage ratio and size; from level 6 they are
// the stronger drills.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class DrillShotDatabase;

class DrillShot_Attack : public Weapon_Attack {
 public:
  const engine::Template* drillSourceNormal = nullptr;  // template
  const engine::Template* drillSourceSuper = nullptr;   // template: level 6
  bool activate = false;
  float ratioDamage = 1.0f;
  int countDrill = 1;
  float size = 1.0f;
  bool super = false;
  const DrillShotDatabase* database = nullptr;

  bool Activate() const { return activate; }
  bool active() const override { return activate; }
  float timeAttack() const override;
  float timeLife() const override;
  Damager damager() { return Damager(heroDamage() * ratioDamage, this); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnTalentChanged(const std::any& payload);
};
