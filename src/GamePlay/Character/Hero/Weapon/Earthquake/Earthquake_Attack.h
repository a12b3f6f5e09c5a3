#pragma once
// The earthquake: at each reload the ground shakes `count` times, half a
// second apart; each quake hurts every enemy then within the level's radius
// of the hero, and its ring shows at that radius.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class EarthquakeDatabase;
class Earthquake_FindTarget;

class Earthquake_Attack : public Weapon_Attack {
 public:
  const engine::Template* earthquakeSource = nullptr;  // template: the quake's ring
  bool activate = false;
  const EarthquakeDatabase* database = nullptr;
  Earthquake_FindTarget* findTarget = nullptr;
  float ratioDamage = 1.0f;
  float range = 3.0f;
  int count = 1;

  bool Activate() const { return activate; }
  bool active() const override { return activate; }
  float timeAttack() const override;
  Damager damager() { return Damager(heroDamage() * ratioDamage, this); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine IEEarthquake();
  void Earthquake();
  void OnTalentChanged(const std::any& payload);
  std::vector<engine::GameObject*> found_;  // reused by every quake
};
