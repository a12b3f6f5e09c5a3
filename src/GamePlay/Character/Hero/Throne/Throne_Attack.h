#pragma once
// The throne's main gun: a magazine turret whose barrel points along its up
// axis, firing one bullet from `posAttack` per shot.
#include "GamePlay/Character/Hero/Weapon/Magazine/Magazine_Attack.h"

class Throne_Attack_FindTarget;
class ThroneAttackDatabase;

class Throne_Attack : public Magazine_Attack {
 public:
  Throne_Attack() : Magazine_Attack(TalentID::throneAttack, false) {}
  engine::Transform* posAttack = nullptr;  // template
  Throne_Attack_FindTarget* findTarget = nullptr;
  const ThroneAttackDatabase* database = nullptr;

 public:  // hooks
  void OnCreate() override;
};
