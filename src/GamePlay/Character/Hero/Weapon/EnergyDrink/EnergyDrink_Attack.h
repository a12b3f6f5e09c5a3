#pragma once
// The energy drink: once owned, it heals the hero by a share of its maximum
// health at once and then every interval of its level. A new level does not
// restart the running interval: the next heal comes when the time since the
// last one reaches the new interval.
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class EnergyDrinkDatabase;

class EnergyDrink_Attack : public Weapon_Attack {
 public:
  bool activate = false;
  float timeLoad = 0.0f;   // game seconds between two heals at this level
  float ratioHeal = 0.0f;  // share of the maximum health one heal gives back
  const EnergyDrinkDatabase* database = nullptr;

  bool Activate() const { return activate; }
  void Activate(bool value) { activate = value; }
  bool active() const override { return activate; }
  float timeAttack() const override { return timeAttackMultiply * timeLoad; }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnTalentChanged(const std::any& payload);
};
