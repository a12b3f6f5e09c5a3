#pragma once
// Hell fire, from Mike's skill: for its time the vehicle's weapon acts ten
// times as often, starting again at once. A second call restarts the time.
#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectDestroyed.h"

class Vehicle_Attack;
class Vehicle_Auto_Attack;

class Vehicle_HellFire : public engine::Component, public IObjectDestroyed {
 public:
  bool IsHellFire = false;
  Vehicle_Auto_Attack* auto_Attack = nullptr;
  Vehicle_Attack* attack = nullptr;

  void HellFire(float time);
  void OnObjectDestroyed() override { IsHellFire = false; }

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEHellFire(float time);
};
