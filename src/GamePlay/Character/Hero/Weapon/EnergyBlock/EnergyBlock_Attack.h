#pragma once
// The energy block: at each reload a burst around the hero hurts every enemy
// within 10 and throws it back with a force of 5000 divided by its distance
// (at least 1), so the nearest fly farthest.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class EnergyBlockDatabase;
class EnergyBlock_Attack_FindTarget;

class EnergyBlock_Attack : public Weapon_Attack {
 public:
  const engine::Template* explosiveSource = nullptr;  // template: the burst, carried with the hero
  EnergyBlock_Attack_FindTarget* findTarget = nullptr;
  const EnergyBlockDatabase* database = nullptr;
  bool Activate = false;
  float ratioDamage = 1.0f;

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
  std::vector<engine::GameObject*> found_;  // reused by every burst
};
