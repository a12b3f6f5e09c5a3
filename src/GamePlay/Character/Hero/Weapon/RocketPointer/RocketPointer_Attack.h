#pragma once
// The super cannon talent (Raphen's own): whenever the cannon has a target
// and the reload has passed, a salvo of `countRocket` pointer rockets leaves
// the hero, 0.2 s apart, their paths fanning from one side to the other.
// The rockets are shared out by health: the cannon's target first, then the
// other targets the cannon sees in spread-out order; each target takes
// rockets until the damage sent at it covers its health, then the next one
// with health left takes over (round the list). One damage ratio for every
// level; the level sets the rockets and their blast radius. Once owned, any
// talent pick restarts its reload.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

class Cannon_Attack;
class SuperCannonDatabase;

class RocketPointer_Attack : public Talent_Attack {
 public:
  RocketPointer_Attack() : Talent_Attack(TalentID::superCannon, true) {}

  const engine::Template* rocketPointerSource = nullptr;  // template
  Cannon_Attack* cannon_Attack = nullptr;                 // template: the hero's cannon
  float rangeExplosive = 0.0f;
  int countRocket = 0;
  const SuperCannonDatabase* database = nullptr;

  bool Activate() const { return activate; }
  void Activate(bool value) { activate = value; }
  bool active() const override;
  Damager damager();
  // A target's health (0 without one).
  static float GetHp(const engine::GameObject* target);
  // The spread-out order of the missile launcher (see Missile_FindTarget).
  void SpreadOut(std::vector<engine::GameObject*>& targets);

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IESalvo();
  // From `index`, the next target with health left, at most once round the
  // list; when none has any, where the steps ended. Gone targets have none.
  std::size_t NextWithHealth(std::size_t index, float& remaining) const;
  std::vector<engine::GameObject*> found_;                // reused by every salvo
  std::vector<engine::Ref<engine::GameObject>> targets_;  // the running salvo's
  std::vector<float> separation_;                         // reused by SpreadOut
  engine::RoutineHandle salvo_;
};
