#pragma once
// The exploding shot: flies straight, ignores the targets it touches, and
// explodes at the first collider of its mover's blocking layer, hurting every
// target within Range of it. At the end of its flight it goes out silently.
#include <vector>

#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"

class PointerMovement;

class BulletAOE : public Base_FindTarget, public engine::ITriggerListener {
 public:
  Damager damager;
  float Range = 0.0f;
  const engine::Template* explosiveSource = nullptr;
  PointerMovement* pointerMovement = nullptr;

  void Fire(engine::Vector3 point);
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Vector2 posCheck() const override;
  float range() const override { return Range; }

 public:  // hooks
  void OnCreate() override;

 private:
  void Explode();
  std::vector<engine::GameObject*> targets_;  // reused by every explosion
};
