#pragma once
// Contact damage: every timeAttack seconds (game time) each target touching
// the enemy's collider takes one hit of the scaled damage.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/IObjectInit.h"

namespace engine {
class Collider2D;
}
class Enemy_Affect;

class Enemy_Attack : public engine::Component, public IObjectInit {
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

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<engine::Collider2D*> cols;
};
