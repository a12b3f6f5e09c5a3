#pragma once
// A rocket of the rockets talent: fired along a direction it hangs for a
// second where it stands, then flies straight on for 50 units, hurting each
// target it passes through once per entry, and bursts when its life ends (or
// when it reaches the end of its flight, whichever comes first): every target
// within 9 takes its hit, and an explosion 9 wide shows. It bursts once per
// life: the burst cancels the other pending one, and a new Fire forgets any
// left from an earlier life.
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/physics/ITriggerListener.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class PointerMovement;

class Rocket : public Base_FindTarget, public engine::ITriggerListener {
 public:
  engine::GameObject* shadow = nullptr;               // template
  const engine::Template* explosiveSource = nullptr;  // template
  float timeLife = 0.0f;                              // seconds of flight, set by the weapon
  Damager damager;                                    // set by the weapon
  PointerMovement* pointerMovement = nullptr;

  engine::Vector2 posCheck() const override { return engine::Vector2(transform()->position()); }
  float range() const override { return 9.0f; }
  void Fire(engine::Vector2 direction);
  void Explosive();
  // Bursts of this life so far (0 or 1).
  int bursts() const { return bursts_; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;
  void OnDisable() override;

 private:
  engine::Routine IEFly(engine::Vector2 direction);
  std::vector<engine::GameObject*> targets_;  // reused by every burst
  int bursts_ = 0;
};
