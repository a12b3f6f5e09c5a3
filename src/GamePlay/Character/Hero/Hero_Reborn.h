#pragma once
// The hero's return from the revive board: the object comes back, restarts
// (full health, the wreck removed) and a blast clears the ground around it:
// 5000 to everything that can be hit within 10, pushed away, and anything
// else there (enemy shots) switched off.
#include <vector>

#include <engine/scene/Layers.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/Damager.h"

class ObjectInit;

class Hero_Reborn : public engine::Component {
 public:
  static constexpr float kRadius = 10.0f;
  static constexpr float kDamage = 5000.0f;
  static constexpr float kForce = 5000.0f;

  engine::Ref<engine::GameObject> rebornForceObj;  // template: the blast effect on the hero
  engine::LayerMask layerTarget;                   // template

  void Reborn();
  void ClearEnemies();

 public:  // hooks
  void OnCreate() override;

 private:
  ObjectInit* init = nullptr;
  std::vector<engine::Collider2D*> hits_;
};
