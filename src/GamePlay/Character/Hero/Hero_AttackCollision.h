#pragma once
// Body-contact damage: every timeAttack seconds each collider of layerTarget
// touching the hero's collider (trigger or solid) takes a fresh hit.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IObjectInit.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class Hero_AttackCollision : public engine::Component, public IObjectInit {
 public:
  engine::LayerMask layerTarget;  // template
  float damage = 0.0f;            // template
  float timeAttack = 0.1f;
  engine::Collider2D* col = nullptr;
  float t = 0.0f;
  std::vector<engine::Collider2D*> cols;

  Damager damager() { return Damager(damage, this); }
  void Attack();
  void OnObjectInited() override { t = 0.0f; }

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;
};
