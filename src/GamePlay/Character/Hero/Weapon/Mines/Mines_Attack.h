#pragma once
// The mines talent: at each reload the hero tosses `countMines` mines, 0.2 s
// apart, each to its own random point 2 units from where the hero stands at
// that toss. A mine bursts its fuse (the record's timeLife; the bracer does
// not lengthen it) after it lands, with the level's blast radius; one damage
// ratio for every level.
#include <engine/routine/Routine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

class MinesDatabase;

class Mines_Attack : public Talent_Attack {
 public:
  Mines_Attack() : Talent_Attack(TalentID::mines) {}

  const engine::Template* minesSource = nullptr;  // template
  float range = 0.0f;
  int countMines = 0;
  const MinesDatabase* database = nullptr;

  float timeLife() const override;
  Damager damager();

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEThrow();
};
