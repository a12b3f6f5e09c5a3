#pragma once
// A turret thrown by the boss: it flies to its spot by a wall, fires three
// bursts of three shots at the hero 3 s apart, hurts what stays in it, and
// flies back to its boss when recalled.
#include <string>

#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Damager.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class AnimatorEventCatcher;
class PointerMovement;

class DebrisBoss12 : public engine::Component, public engine::ITriggerListener {
 public:
  engine::Animator* anim = nullptr;
  const engine::Template* bulletSource = nullptr;  // carries Bullet
  engine::Transform* posAttack = nullptr;
  engine::LayerMask layerTarget;
  engine::Ref<engine::GameObject> master;
  Damager damager;
  AnimatorEventCatcher* eventCatcher = nullptr;
  PointerMovement* pointerMovement = nullptr;

  void Fire(engine::Vector3 point);
  void Action();
  void Return();
  void EventCatcher_Event(const std::string& eventName);
  void OnTriggerStay2D(engine::Collider2D& other) override;
  int shots() const { return shots_; }

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override { shots_ = 0; }

 private:
  engine::Routine IEAction();
  engine::Routine IEFire();
  void Shoot();
  void Play(const char* state);
  int shots_ = 0;  // shots since it was thrown
};
