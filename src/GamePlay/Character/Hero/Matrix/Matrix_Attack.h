#pragma once
// Matrix's main gun: a turret that aims at the first target within 7 units of
// the hero and, on target (within 10 degrees after the frame's turn), shoots
// one cube per reload. The cube talent sets the cube's size and damage ratio;
// cubes can deal critical hits. Idle, the gun points at its `head` marker.
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class Matrix_Attack_FindTarget;
class CubeDatabase;

class Matrix_Attack : public Weapon_Attack {
 public:
  engine::Transform* body = nullptr;       // template: the turning part
  const engine::Template* cubeSource = nullptr;  // carries a Bullet
  engine::Transform* posAttack = nullptr;  // template: the muzzle
  engine::Transform* head = nullptr;       // template: the idle aim
  Matrix_Attack_FindTarget* findTarget = nullptr;
  const CubeDatabase* database = nullptr;
  engine::Ref<engine::GameObject> target;
  bool lookTarget = false;
  float size = 1.0f;
  float ratioDamage = 1.0f;

  bool active() const override { return true; }
  float timeAttack() const override;
  float range() const { return 7.0f; }
  Damager damager() { return CritDamager(heroDamage() * ratioDamage); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnTalentChanged(const std::any& payload);
};
