#pragma once
// Walks to 3 units from the hero, shows its warning area for 2 s, then one
// hit on everything inside the area.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Enemy/IBossAction.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine
class CharacterPointerMovement;

class Boss_ClusterBullets : public engine::Component, public IBossAction {
 public:
  engine::LayerMask layerTarget;
  engine::Transform* gun = nullptr;
  engine::Collider2D* clusterArea = nullptr;     // the polygon warning, on a child object
  engine::GameObject* clusterBullets = nullptr;  // the strike's effect; it ends by itself
  float damage = 1000.0f;
  bool action = false;
  CharacterPointerMovement* movement = nullptr;

  bool CanAction() override { return true; }
  float Action() override;
  // The walk's goal: the hero's spot moved 3 units toward the boss, or the
  // boss's own spot when it stands within 3 units of the hero.
  static engine::Vector3 Goal(engine::Vector3 boss, engine::Vector3 hero);

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Routine IEAction();
  void Strike();
  bool arrived_ = false;
  std::vector<engine::Collider2D*> cols_;
};
