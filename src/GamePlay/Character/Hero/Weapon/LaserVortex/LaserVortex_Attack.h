#pragma once
// The laser vortex talent (Brucy's own): at each reload a ring of beams shows
// on a circle of the level's radius around the hero and spirals inward while
// it turns (speedRotate radians a second), reaching the hero 2 s later, when
// the ring hides. Each beam hurts what it sweeps into. The level sets the
// beams' size, the starting radius and the damage ratio; the record sets how
// many beams there are.
#include <vector>

#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

class LaserVortex;
class LaserVortexDatabase;

class LaserVortex_Attack : public Talent_Attack {
 public:
  LaserVortex_Attack() : Talent_Attack(TalentID::laserVortex) {}

  engine::GameObject* laserVortexParent = nullptr;  // template: holds every beam
  std::vector<LaserVortex*> laserVortexs;           // template: at least the record's count
  float speedRotate = 10.0f;                        // radians per game second
  int countLaserVortex = 0;
  const LaserVortexDatabase* database = nullptr;
  float size = 1.0f;
  float rangeMax = 0.0f;
  float ratioDamage = 0.0f;
  float delta = 0.0f;  // the ring's angle, radians
  float range = 0.0f;  // the ring's radius factor: 1 at an attack, down to 0

  void CountLaserVortex(int value);
  void Activate(bool value);
  Damager damager() { return Damager(ratioDamage * heroDamage(), this); }

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};
