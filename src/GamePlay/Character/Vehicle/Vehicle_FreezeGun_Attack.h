#pragma once
// The freeze gun: a freezing bullet at the target each attack, the turret
// turning slowly onto it.
#include "GamePlay/Character/Vehicle/Vehicle_Attack.h"

namespace engine {
class Template;
}

class Vehicle_FreezeGun_Attack : public Vehicle_Attack {
 public:
  const engine::Template* bulletSource = nullptr;  // template: a BulletFreeze
  engine::Transform* posAttack = nullptr;          // template: the muzzle
  engine::Transform* cannon = nullptr;             // template: the turret

  void Attack(engine::GameObject& target) override;
  void Idle() override {}

 public:  // hooks
  void OnUpdate() override { TurnCannon(cannon, 5.0f, 5.0f); }
};
