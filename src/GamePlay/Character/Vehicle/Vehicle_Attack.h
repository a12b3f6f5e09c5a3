#pragma once
// Base of the aimed vehicle weapons: keep a target in range (or find one),
// attack it, wait the attack time (a tenth of it in hell fire), rest, again;
// without a target look again every 0.2 s. Started when the vehicle is collected.
#include <memory>

#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IObjectInit.h"
#include "Scripts/Datas/Characters/VehicleRangeAttackData.h"

class Vehicle_HellFire;

class Vehicle_Attack : public Base_FindTarget, public IObjectInit {
 public:
  engine::Ref<engine::GameObject> target;
  std::unique_ptr<VehicleRangeAttackData> data;  // the record's values at the saved level
  Vehicle_HellFire* hellFire = nullptr;

  engine::Vector2 posCheck() const override { return transform()->position(); }
  float range() const override { return data ? data->range : 0.0f; }
  float timeAttack() const;
  Damager damager() { return Damager(data ? data->damage : 0.0f, this); }

  void OnObjectInited() override;
  virtual void Attack(engine::GameObject& target) = 0;
  virtual void Idle() = 0;

 public:  // hooks
  void OnCreate() override;

 protected:
  // Turns `cannon` toward the target at `toTarget` x frame time, or back to rest at `toRest`.
  void TurnCannon(engine::Transform* cannon, float toTarget, float toRest);

 private:
  engine::Routine IEAttack();
};
