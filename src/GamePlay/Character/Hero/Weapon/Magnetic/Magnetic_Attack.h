#pragma once
// The magnetic aura: once owned, a field of the level's radius shows around
// the hero for good and hurts every enemy inside it once per reload (all at
// the same moment, each with its own hit). At level 6 the field takes its
// stronger look; one damage ratio for every level.
#include <vector>

#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

class MagneticDatabase;
class Magnetic_FindTarget;

class Magnetic_Attack : public Talent_Attack {
 public:
  Magnetic_Attack() : Talent_Attack(TalentID::magnetic) {}

  engine::GameObject* magneticObj = nullptr;        // template: scaled to the radius
  engine::GameObject* magneticObjNormal = nullptr;  // template
  engine::GameObject* magneticObjSuper = nullptr;   // template: level 6
  Magnetic_FindTarget* findTarget = nullptr;
  const MagneticDatabase* database = nullptr;

  float Range() const { return r; }
  void Range(float value);
  void Activate(bool value);
  void Super(bool value);
  Damager damager();

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  float r = 0.0f;
  std::vector<engine::GameObject*> found_;  // reused by every pulse
};
