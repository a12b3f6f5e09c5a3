#pragma once
// Aims 1 s, then its beam object burns for 3 s. The beams carry their own
// target layers and a record each, made once when the boss is created.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Enemy/IBossAction.h"
#include "GamePlay/Character/IObjectDestroyed.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Laser;

class Boss_Laser : public engine::Component, public IBossAction, public IObjectDestroyed {
 public:
  engine::LayerMask layerTarget;
  engine::Transform* gun = nullptr;
  std::vector<Laser*> lasers;
  engine::GameObject* laserObj = nullptr;
  float damage = 1000.0f;
  bool loolAtPlayer = false;

  bool CanAction() override { return true; }
  float Action() override;
  void OnObjectDestroyed() override;

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Routine IEAction();
};
