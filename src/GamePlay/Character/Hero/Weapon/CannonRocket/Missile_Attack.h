#pragma once
// A launcher (a hero's main gun, always active) that once per second fires a
// salvo of `countMissile` missiles side by side from its muzzle, each to a
// different enemy within 10 units, spread out over them rather than piled
// onto the nearest. Missiles explode 1.5 units wide and can be critical. The
// missile talent sets salvo size and damage.
#include <vector>

#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class Missile_FindTarget;
class MissileDatabase;

class Missile_Attack : public Weapon_Attack {
 public:
  const engine::Template* bulletSource = nullptr;  // the missile
  engine::Transform* posAttack = nullptr;          // the muzzle
  engine::Transform* body = nullptr;
  engine::Transform* head = nullptr;
  Missile_FindTarget* findTarget = nullptr;
  engine::Ref<engine::GameObject> target;
  bool lookTarget = false;
  int countMissile = 2;
  float ratioDamage = 4.0f;
  const MissileDatabase* database = nullptr;

  bool active() const override { return true; }
  float range() const { return 10.0f; }
  float rangeExplosive() const { return 1.5f; }
  Damager damager() { return CritDamager(heroDamage() * ratioDamage); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnTalentChanged(const std::any& payload);
  std::vector<engine::GameObject*> list_;  // reused by every salvo
};
