#pragma once
// Raphen's main gun: a cannon that keeps the nearest enemy within 7 units of
// the hero, turns toward it and fires volleys of `countBullet` shells down its
// barrel, 0.2 s apart. During a volley it keeps its target and the point it
// aimed at. While the hero's skill runs it sprays: 10 units of reach, a
// reload of 0.01 s, the whole volley at once with a small random spread, even
// without a target, at 0.6 of the strength. Shells deal three times the hero's
// damage and can be critical.
#include <engine/math/Vector3.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

namespace engine {
class Animator;
}
class Cannon_FindTarget;
class CannonDatabase;
class Raphen_Skill;

class Cannon_Attack : public Weapon_Attack {
 public:
  engine::Animator* anim = nullptr;  // template: state "fire" at each shell or spray
  engine::Transform* body = nullptr;
  const engine::Template* bulletSource = nullptr;
  const engine::Template* bulletSkillSource = nullptr;
  engine::Transform* posAttack = nullptr;  // template: the muzzle, its up axis the barrel
  engine::Transform* head = nullptr;
  Cannon_FindTarget* findTarget = nullptr;
  engine::Ref<engine::GameObject> target;
  engine::Vector3 pointAttack;
  bool lookTarget = false;
  bool action = false;  // a volley is under way
  int countBullet = 1;
  bool maxLevel = false;
  const CannonDatabase* cannonDatabase = nullptr;
  Raphen_Skill* skill = nullptr;  // the hero's own skill, found upward

  bool active() const override { return true; }
  float timeAttack() const override;
  void OnObjectInited() override;
  float range() const { return skilling() ? 10.0f : 7.0f; }
  engine::GameObject* targetCurrent() const { return target.get(); }
  Cannon_FindTarget* FindTarget() const { return findTarget; }
  Damager damager() { return CritDamager(heroDamage() * (skilling() ? 0.6f : 1.0f) * 3.0f); }

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool skilling() const;
  engine::Routine IEFire();
  void Shell(const engine::Template* source, engine::Vector3 point);
  void OnTalentChanged(const std::any& payload);
};
