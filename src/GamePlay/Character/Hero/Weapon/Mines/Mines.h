#pragma once
// A mine: it flies to its point with its body hidden, lands, and bursts
// timeLife game seconds after landing, whatever came near: every target
// strictly within Range takes its hit, and an explosion as wide as the blast
// shows. A mine bursts once per throw: a fuse left over from an earlier life
// (the mine put away before it burst) is cancelled when it is thrown again.
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class PointerMovement;

class Mines : public Base_FindTarget {
 public:
  const engine::Template* explosiveSource = nullptr;  // template
  engine::GameObject* body = nullptr;                 // template: the landed mine
  float timeLife = 0.0f;                              // the fuse, set by the weapon
  float Range = 0.0f;                                 // set by the weapon
  Damager damager;                                    // set by the weapon
  PointerMovement* pointerMovement = nullptr;

  engine::Vector2 posCheck() const override { return engine::Vector2(transform()->position()); }
  float range() const override { return Range; }
  void Fire(engine::Vector3 point);
  void Explosive();

 public:  // hooks
  void OnCreate() override;
  void OnDisable() override;

 private:
  std::vector<engine::GameObject*> targets_;  // reused by every burst
};
