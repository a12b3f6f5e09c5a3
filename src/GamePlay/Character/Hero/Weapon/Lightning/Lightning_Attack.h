#pragma once
// The lightning talent: every 4 s (under the energy cube) it calls down up to
// `countAttack` strikes, 0.1 s apart, each on a different enemy within 10 of
// the hero and on screen, picked at random; each strike hurts everything
// within the level's radius of the struck point. The stronger strike from
// level 6; one damage ratio for every level. Once owned, any talent pick
// restarts its reload, so it strikes at the next frame.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

class LightningDatabase;
class Lightning_FindTarget;

class Lightning_Attack : public Talent_Attack {
 public:
  Lightning_Attack() : Talent_Attack(TalentID::lightning, true) {}

  const engine::Template* lightningSourceNormal = nullptr;  // template
  const engine::Template* lightningSourceSuper = nullptr;   // template: level 6
  float rangeAttack = 0.0f;
  int countAttack = 0;
  bool super = false;
  Lightning_FindTarget* findTarget = nullptr;
  const LightningDatabase* database = nullptr;

  bool Activate() const { return activate; }
  void Activate(bool value) { activate = value; }
  float timeAttack() const override { return timeAttackMultiply * 4.0f; }
  Damager damager();

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEStrike();
  std::vector<engine::GameObject*> found_;                  // reused by every salvo
  std::vector<engine::Ref<engine::GameObject>> targets_;  // the salvo's targets not struck yet
  engine::RoutineHandle salvo_;
};
