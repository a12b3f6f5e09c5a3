#pragma once
// A thrown bomb (the bomb talent's, and the bombs a drone's skill throws):
// it flies to its point with its body hidden, lands, and then looks once per
// game second for anything of its layers within 2. When it sees something it
// rolls to where that stood and explodes there: every target within Range
// takes its record once. A bomb that never sees anything waits for good; its
// look is one physics-grid query a second.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class PointerMovement;

class Bomb : public Base_FindTarget {
 public:
  const engine::Template* explosiveSource = nullptr;  // template
  engine::GameObject* body = nullptr;                 // template: the visible bomb
  float rangeCheck = 2.0f;
  float Range = 3.0f;  // set by the thrower
  Damager damager;     // set by the thrower
  PointerMovement* pointerMovement = nullptr;

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }
  void Fire(engine::Vector3 point);

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IECheck();
  void Explosive();
  std::vector<engine::GameObject*> hits_;  // reused by every blast
};
