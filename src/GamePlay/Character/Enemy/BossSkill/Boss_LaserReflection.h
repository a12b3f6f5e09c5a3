#pragma once
// Aims its muzzle 1 s (slowly), lays a fan of bouncing-beam hints for 2 s,
// then plays "attack", whose event "fire" turns the hints into live beams.
#include <string>
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Enemy/IBossAction.h"
#include "GamePlay/Character/IObjectDestroyed.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class AnimatorEventCatcher;
class LaserReflection;

class Boss_LaserReflection : public engine::Component, public IBossAction, public IObjectDestroyed {
 public:
  engine::LayerMask layerTarget;
  engine::Animator* anim = nullptr;
  engine::Transform* posAttack = nullptr;
  std::vector<LaserReflection*> lasers;
  float damage = 0.0f;
  AnimatorEventCatcher* eventCatcher = nullptr;
  bool loolAtPlayer = false;

  bool CanAction() override { return true; }
  float Action() override;
  void OnObjectDestroyed() override;
  void EventCatcher_Event(const std::string& eventName);
  // Beam i of n: r plus (i + 0.5 - n / 2) times r turned a quarter counter-clockwise.
  static engine::Vector2 Direction(engine::Vector2 r, int i, int n);

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Routine IEAction();
};
