#pragma once
// Aims 2 s, grows angry 1 s, then rushes for 6 s of counted time at 20 units
// per second (slowing to a stop over the last 2 s); at a wall ahead it turns
// to the hero, pauses 0.5 s and 0.3 s, and rushes on.
#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>

#include "GamePlay/Character/Enemy/IBossAction.h"
#include "GamePlay/Character/IObjectDestroyed.h"

namespace engine {
class Animator;
class CircleCollider2D;
class Transform;
}  // namespace engine

class Boss_GoreReflection : public engine::Component, public IBossAction, public IObjectDestroyed {
 public:
  engine::LayerMask layerWall;
  engine::Transform* body = nullptr;
  engine::Animator* anim = nullptr;
  engine::CircleCollider2D* col = nullptr;
  bool lookAtPlayer = false;

  bool CanAction() override { return true; }
  float Action() override;
  void OnObjectDestroyed() override { lookAtPlayer = false; }
  // The share of full speed with `left` seconds of the rush to go.
  static float SpeedFactor(float left) { return left > 2.0f ? 1.0f : left * 0.5f; }
  int turns() const { return turns_; }

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Routine IEAction();
  void Play(const char* state);
  int turns_ = 0;  // walls met since the action started
};
