#pragma once
// Contact damage: every timeAttack seconds (game time) each target touching
// the enemy's collider takes one hit of the scaled damage. The targets
// touching it are the ones the physics world pairs with its trigger collider
// (kept from the enter and exit notifications), so a crowd asks the world
// nothing per enemy.
#include <vector>

#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/IObjectInit.h"
#include "GamePlay/Managers/StageLayers.h"

namespace engine {
class Collider2D;
}
class Enemy_Affect;

class Enemy_Attack : public engine::Component, public IObjectInit, public engine::ITriggerListener {
 public:
  engine::LayerMask layerTarget;  // template: the hero side
  float damage = 0.0f;            // template
  float timeAttack = 0.1f;
  float ratioDamageWithStage = 0.2f;
  float damageCurrent = 0.0f;
  Enemy_Affect* affect = nullptr;
  engine::Collider2D* col = nullptr;
  float t = 0.0f;

  void OnObjectInited() override;
  virtual void Caculate();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  bool HearsTriggerStay() const override { return false; }
  // The hero's own shots are not kept: hundreds fly through a crowd, and none
  // ever becomes a target. (Not a layerTarget filter: an immune hero is on
  // another layer and is hurt again, without a new enter, when its immunity ends.)
  bool HearsTriggerFrom(int layer) const override { return layer != StageLayers::Bullet; }

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<engine::Collider2D*> cols;  // touching the enemy's collider now, in the order they came
};
