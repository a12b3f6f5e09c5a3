#pragma once
// The saw blades talent: once owned, a ring of `countSaw` saws turns around
// the hero 2 units out. Each attack brings the saws out (the ring's animator,
// "activate") for the effect's life, then they are put away until the next
// attack; from level 6 they stay out for good, 3 units out, in their stronger
// look. One damage ratio for every level.
#include <vector>

#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"

namespace engine {
class Animator;
}
class Saw;
class SawBladeDatabase;

class SawBlade_Attack : public Talent_Attack {
 public:
  SawBlade_Attack() : Talent_Attack(TalentID::sawBlade) {}

  engine::Animator* anim = nullptr;         // template: bool "activate" brings the saws out
  engine::GameObject* sawParent = nullptr;  // template: holds every saw
  std::vector<Saw*> saws;                   // template: at least the largest count
  float speedRotate = 10.0f;                // radians per game second
  int countSaw = 0;
  bool show = false;     // the saws are out
  bool forever = false;  // level 6
  const SawBladeDatabase* database = nullptr;
  float delta = 0.0f;  // the ring's angle, radians
  float radius = 2.0f;

  void CountSaw(int value);
  void Show(bool value);
  void Activate(bool value);
  float Radius() const { return forever ? radius * 1.5f : radius; }
  void Deactive() { Show(false); }
  Damager damager();
  void OnObjectInited() override;

 protected:
  bool TakeLevel(int level) override;
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};
