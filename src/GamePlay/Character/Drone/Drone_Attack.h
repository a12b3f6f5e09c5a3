#pragma once
// Base of the eight drones' basic attacks. From the drone's start it looks
// for the first target its finder lists (the physics order, not the nearest);
// with one it attacks and then waits until the game clock has passed the
// attack time plus timeAttack (read afresh every frame of the wait, so a
// change of the interval counts at once); without one it looks again 0.1 s
// later. In its late step it turns `body` toward the last target found (10 x
// frame time of the way) or, without one, toward the stick (5 x frame time;
// an idle stick leaves the heading alone).
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Layers.h>
#include <engine/scene/Object.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IObjectInit.h"

namespace engine {
class Transform;
}

class Drone_Data;
class Drone_FindTarget;

class Drone_Attack : public engine::Component, public IObjectInit {
 public:
  engine::Transform* body = nullptr;  // template: the part that turns toward the aim
  Drone_Data* data = nullptr;
  Drone_FindTarget* findTarget = nullptr;
  engine::Ref<engine::GameObject> target;  // found by the last search

  void OnObjectInited() override;
  // Seconds between two attacks: the record's interval unless a drone says otherwise.
  virtual float timeAttack() const;
  float range() const;
  // A new record of the drone's damage, dealt by this component.
  Damager damager();
  // One attack at the target.
  virtual void Attack(engine::GameObject& aim) = 0;

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

 protected:
  // The drone's finder layers, the mask of every shot it fires.
  engine::LayerMask layerTarget() const;

 private:
  engine::Routine IEAttack();
};
