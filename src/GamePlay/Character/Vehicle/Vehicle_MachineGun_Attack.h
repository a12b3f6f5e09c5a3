#pragma once
// The machine gun: a bullet at the target each attack, the turret swinging
// quickly onto it.
#include "GamePlay/Character/Vehicle/Vehicle_Attack.h"

namespace engine {
class Template;
}

class Vehicle_MachineGun_Attack : public Vehicle_Attack {
 public:
  const engine::Template* bulletSource = nullptr;  // template: a Bullet
  engine::Transform* posAttack = nullptr;          // template: the muzzle
  engine::Transform* cannon = nullptr;             // template: the turret

  void Attack(engine::GameObject& target) override;
  void Idle() override {}

 public:  // hooks
  void OnUpdate() override { TurnCannon(cannon, 20.0f, 5.0f); }
};
