#pragma once
// The black hole talent: at each reload `countBlackHole` black holes drop
// 0.2 s apart, each 2 units from the hero in its own random direction, with
// the level's radius; each strikes for timeLife (bracer lengthens the ones
// dropped after it) every timeImpact seconds.
#include <engine/routine/Routine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class BlackHoleDatabase;

class BlackHole_Attack : public Weapon_Attack {
 public:
  const engine::Template* blackHoleSource = nullptr;  // template
  bool activate = false;
  float timeImpact = 1.0f;  // template: seconds between two strikes
  float range = 3.0f;
  int countBlackHole = 1;
  const BlackHoleDatabase* database = nullptr;

  bool Activate() const { return activate; }
  bool active() const override { return activate; }
  float timeAttack() const override;
  float timeLife() const override;
  Damager damager();

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine IEFire();
  void OnTalentChanged(const std::any& payload);
};
