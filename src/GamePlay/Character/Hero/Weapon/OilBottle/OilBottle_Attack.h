#pragma once
// The oil bottles talent: at each reload the hero throws `countBottle`
// bottles, 0.2 s apart, to points spread evenly (whole degrees) on a circle
// of radius 3 around where it stands at each throw, the first at a random
// whole-degree angle. Each leaves a burning patch of radius 0.5 (1 at level
// 6) for the effect's life; one damage ratio for every level. Once owned,
// any talent pick restarts its reload, so it throws at the next frame.
#include <engine/routine/Routine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

class OilBottleDatabase;

class OilBottle_Attack : public Talent_Attack {
 public:
  OilBottle_Attack() : Talent_Attack(TalentID::oilBottle, true) {}

  const engine::Template* oilBottleSource = nullptr;  // template
  float radius = 3.0f;
  int countBottle = 0;
  bool maxLevel = false;
  const OilBottleDatabase* database = nullptr;

  bool Activate() const { return activate; }
  void Activate(bool value) { activate = value; }
  float rangeAttack() const { return maxLevel ? 1.0f : 0.5f; }
  Damager damager();

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEThrow();
};
