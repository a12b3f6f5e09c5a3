#pragma once
// One missile of the launcher: flies straight to its point, hurting what it
// touches on the way (once per entry), and explodes there: every target
// within `rangeExplosive` is hit, an explosion effect scaled to that radius
// shows, and the missile ends.
#include <vector>

#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class PointerMovement;

class Missile : public Base_FindTarget, public engine::ITriggerListener {
 public:
  const engine::Template* explosiveSource = nullptr;
  Damager damager;
  float rangeExplosive = 1.5f;
  PointerMovement* pointerMovement = nullptr;

  engine::Vector2 posCheck() const override { return engine::Vector2(transform()->position()); }
  float range() const override { return rangeExplosive; }
  void Fire(engine::Vector3 point);
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;

 private:
  void Explosive();
  void TakeDamage(engine::GameObject& target);
  std::vector<engine::GameObject*> targets_;  // reused by the blast
};
