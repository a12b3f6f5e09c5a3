#pragma once
// The mini-gun's aim and fire. Every frame it keeps a target (the first the
// finder gives within 6 when it has none or the one it has is no longer
// acceptable) and turns its body toward it; it is "on target" while the body
// points within 10 degrees of it. From 1.2 s after its start (the landing) it
// fires one bullet with its record every 0.1 s while on target.
#include <engine/routine/Routine.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IObjectInit.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class MiniGun_Attack : public Base_FindTarget, public IObjectInit {
 public:
  Damager damager;                                 // set by the dropper
  engine::Transform* bodyRotate = nullptr;         // template: the turning part
  engine::Animator* anim = nullptr;                // template
  const engine::Template* bulletSource = nullptr;  // template: a Bullet
  engine::Transform* posAttack = nullptr;          // template: the muzzle

  engine::Ref<engine::GameObject> target;
  bool lookTarget = false;

  engine::Vector2 posCheck() const override;
  float range() const override { return 6.0f; }
  void OnObjectInited() override;

 public:  // hooks
  void OnUpdate() override;

 private:
  engine::Routine IEAttack();
  void Shoot(engine::GameObject& aim);
};
