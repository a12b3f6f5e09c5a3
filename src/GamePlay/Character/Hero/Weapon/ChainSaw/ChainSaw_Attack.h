#pragma once
// Megan's main gun: a chain saw that turns quickly toward an enemy within 5
// units of the hero and, every second whether or not it has a target, throws
// a burst of `count` slashes along its blade, 0.1 s apart; each slash follows
// the blade's direction at the moment it leaves. While the hero's skill runs
// it strikes ten times as often with double damage. Slashes can be critical.
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class ChainSaw_FindTarget;
class ChainSawDatabase;
class Megan_Skill;

class ChainSaw_Attack : public Weapon_Attack {
 public:
  engine::Transform* body = nullptr;
  const engine::Template* slashSource = nullptr;
  engine::Transform* posAttack = nullptr;  // the blade's tip; its up axis the slash direction
  engine::Transform* head = nullptr;
  ChainSaw_FindTarget* findTarget = nullptr;
  Megan_Skill* skill = nullptr;  // the hero's own skill, found upward
  const ChainSawDatabase* database = nullptr;
  engine::Ref<engine::GameObject> target;
  float sizeSlash = 1.0f;
  int count = 1;
  float rangeSlash = 5.0f;

  bool active() const override { return true; }
  float timeAttack() const override;
  float range() const { return 5.0f; }
  Damager damager() { return CritDamager(heroDamage() * (skilling() ? 2.0f : 1.0f)); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool skilling() const;
  // Starts a burst as Attack does (the blade's animation may call it).
  void Fire();
  engine::Routine IEFire();
  void OnTalentChanged(const std::any& payload);
};
