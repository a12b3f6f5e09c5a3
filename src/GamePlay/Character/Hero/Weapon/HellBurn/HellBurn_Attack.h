#pragma once
// The hell burn: at every reload one enemy within 10 of the hero, chosen at
// random, gets a HellBurn burst where it stands, as wide as the level's size.
// With nothing in reach the turn is spent.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class HellBurnDatabase;
class HellBurn_FindTarget;

class HellBurn_Attack : public Weapon_Attack {
 public:
  const engine::Template* hellBurnSource = nullptr;  // template: the burst
  bool Activate = false;
  float size = 1.0f;
  float ratioDamage = 1.0f;
  const HellBurnDatabase* database = nullptr;
  HellBurn_FindTarget* findTarget = nullptr;

  bool active() const override { return Activate; }
  float timeAttack() const override;
  Damager damager() const { return Damager(heroDamage() * ratioDamage, const_cast<HellBurn_Attack*>(this)); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnTalentChanged(const std::any& payload);
  std::vector<engine::GameObject*> found_;  // reused by every turn
};
