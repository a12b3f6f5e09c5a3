#pragma once
// The bomb talent: at each reload `count` bombs leave the hero together, each
// for a point 2 units away in its own random direction, with the level's
// damage ratio and a blast radius of 3.
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class BombDatabase;

class Bomb_Attack : public Weapon_Attack {
 public:
  const engine::Template* bombSource = nullptr;  // template
  bool Activate = false;
  int count = 1;
  float ratioDamage = 1.0f;
  float range = 3.0f;
  const BombDatabase* database = nullptr;

  bool active() const override { return Activate; }
  float timeAttack() const override;
  Damager damager() { return Damager(heroDamage() * ratioDamage, this); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnTalentChanged(const std::any& payload);
};
