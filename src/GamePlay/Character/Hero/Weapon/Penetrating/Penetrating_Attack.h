#pragma once
// Mike's main gun: a turret that turns toward the nearest enemy within 7 units
// of the hero and, once per reload and only when on target (within 10
// degrees after the frame's turn), fires one heavy bullet straight down its
// barrel. Damage: the hero's times `ratioDamage` (5 until the talent is
// picked), with critical hits.
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class Penetrating_FindTarget;
class PenetratingDatabase;

class Penetrating_Attack : public Weapon_Attack {
 public:
  engine::Transform* body = nullptr;        // template: the turning gun
  engine::Transform* playerBody = nullptr;  // template: the hero's body, the rest pose
  const engine::Template* bulletSource = nullptr;
  engine::Transform* posAttack = nullptr;   // template: the muzzle, its up axis the barrel
  Penetrating_FindTarget* findTarget = nullptr;
  engine::Ref<engine::GameObject> target;
  bool lookTarget = false;
  float ratioDamage = 5.0f;
  const PenetratingDatabase* database = nullptr;

  float timeAttack() const override;
  bool active() const override { return true; }
  engine::GameObject* targetCurrent() const { return target.get(); }
  Damager damager() { return CritDamager(heroDamage() * ratioDamage); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Fire();
  void OnTalentChanged(const std::any& payload);
};
