#pragma once
// The axe talent: at each attack a ring of axes starts at the hero's centre
// and winds outward on a spiral (angle and radius both growing by
// speedRotate per second) until timeLife ends and the ring hides. The level
// sets how many axes are out and their size; one damage ratio for all levels.
#include <vector>

#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"

class Axe;
class AxeDatabase;

class Axe_Attack : public Weapon_Attack {
 public:
  engine::GameObject* axeParent = nullptr;  // template: holds every axe
  std::vector<Axe*> axes;                   // template: at least the largest count
  float speedRotate = 10.0f;                // radians and units per game second
  int countAxe = 0;
  bool activate = false;
  const AxeDatabase* database = nullptr;
  float size = 1.0f;
  float delta = 0.0f;  // the ring's angle, radians
  float range = 0.0f;  // the ring's radius

  bool active() const override { return activate; }
  float timeAttack() const override;
  float timeLife() const override;
  Damager damager();

 protected:
  void Attack() override;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CountAxe(int value);
  void Activate(bool value);
  void DeactiveAxe();
  void OnTalentChanged(const std::any& payload);
};
