#pragma once
// Throne's big gun: at every reload the ring of mini-gun turrets it placed
// before is taken away, then `count` new ones land around the hero, 3 units
// out and evenly spread, one every 0.1 s. Each turret shoots on its own with
// the weapon's record and lands with a blast ten times as strong; it ends
// after the weapon's timeLife (bracer lengthens the turrets placed after it).
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class BigGunDatabase;

class BigGun_Attack : public Weapon_Attack {
 public:
  const engine::Template* gunSource = nullptr;  // template: the mini-gun
  bool Activate = false;
  float ratioDamage = 1.0f;
  int count = 1;
  std::vector<engine::GameObject*> guns;  // placed turrets still standing
  const BigGunDatabase* database = nullptr;

  bool active() const override { return Activate; }
  float timeAttack() const override;
  float timeLife() const override;
  Damager damager() { return Damager(heroDamage() * ratioDamage, this); }

  // Forgets one turret (each turret's onDestroyed).
  void RemoveGun(engine::GameObject* gun);
  // Ends every turret still standing.
  void ClearGuns();

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine IEPlace();
  void OnTalentChanged(const std::any& payload);
  engine::RoutineHandle placing_;
  std::vector<engine::GameObject*> clearing_;  // the copy ClearGuns walks
};
