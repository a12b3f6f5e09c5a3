#pragma once
// Brucy's main gun: every 2 seconds a volley of beams from the hero at the
// nearest enemies within 10 units, one beam per target, 0.1 s apart. Targets
// are chosen when the volley begins; each beam aims at its target's position
// when it leaves. The laser talent sets the number of beams, their damage
// ratio and their size. Each beam rolls its own critical hit.
#include <vector>

#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class Laser_FindTarget;
class LaserDatabase;

class Laser_Attack : public Weapon_Attack {
 public:
  // How far from the hero the finder looks; the beam template is this long.
  static constexpr float kRange = 10.0f;
  const engine::Template* laserSources = nullptr;  // the beam
  int countAttack = 2;
  float ratioDamage = 1.0f;
  float size = 1.0f;
  const LaserDatabase* database = nullptr;
  Laser_FindTarget* findTarget = nullptr;

  bool active() const override { return true; }
  float timeAttack() const override { return timeAttackMultiply * 2.0f; }
  Damager damager() { return CritDamager(heroDamage() * ratioDamage); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine IEAttackVolley();
  void OnTalentChanged(const std::any& payload);
  std::vector<engine::GameObject*> found_;            // reused by every volley
  std::vector<engine::Ref<engine::GameObject>> volley_;  // the targets of the running volley
};
