#pragma once
// The rockets talent: at each reload a salvo of `countRocket` rockets leaves
// the hero, 0.2 s apart, scaled to the level's size. The first rocket looks
// for targets within 9 of its launch point and spreads them out; each rocket
// then heads for the next of them in turn (toward where it stands at that
// launch), or in its own random whole-degree direction when there were none.
// The stronger rocket from level 6; bracer lengthens the flight of rockets
// launched after it.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

class RocketDatabase;

class Rocket_Attack : public Talent_Attack {
 public:
  Rocket_Attack() : Talent_Attack(TalentID::rocket) {}

  const engine::Template* rocketSourceNormal = nullptr;  // template
  const engine::Template* rocketSourceSuper = nullptr;   // template: level 6
  float ratioDamage = 0.0f;
  float size = 1.0f;
  int countRocket = 0;
  bool super = false;
  const RocketDatabase* database = nullptr;

  bool Activate() const { return activate; }
  void Activate(bool value) { activate = value; }
  Damager damager() { return Damager(heroDamage() * ratioDamage, this); }
  // The spread-out order of the missile launcher (see Missile_FindTarget).
  void SpreadOut(std::vector<engine::GameObject*>& targets);

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IESalvo();
  std::vector<engine::GameObject*> found_;                // reused by every salvo
  std::vector<engine::Ref<engine::GameObject>> targets_;  // the running salvo's
  std::vector<float> separation_;                         // reused by SpreadOut
  engine::RoutineHandle salvo_;
};
