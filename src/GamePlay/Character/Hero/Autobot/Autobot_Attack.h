#pragma once
// The autobot's main gun: a magazine turret whose barrel points along its down
// axis, firing one bullet from every muzzle of `posAttacks` per shot.
#include <vector>

#include "GamePlay/Character/Hero/Weapon/Magazine/Magazine_Attack.h"

class Autobot_Attack_FindTarget;
class AutobotAttackDatabase;

class Autobot_Attack : public Magazine_Attack {
 public:
  Autobot_Attack() : Magazine_Attack(TalentID::autobotAttack, true) {}
  std::vector<engine::Transform*> posAttacks;  // template
  Autobot_Attack_FindTarget* findTarget = nullptr;
  const AutobotAttackDatabase* database = nullptr;

 public:  // hooks
  void OnCreate() override;
};
