#pragma once
// Base of the vehicles that act without a target (heal, shield): act, wait
// the attack time (a tenth of it in hell fire), again. The first comes at
// once when the vehicle is collected.
#include <memory>

#include <engine/scene/Component.h>

#include "GamePlay/Character/IObjectInit.h"
#include "Scripts/Datas/Characters/VehicleAutoData.h"

class Vehicle_HellFire;

class Vehicle_Auto_Attack : public engine::Component, public IObjectInit {
 public:
  std::unique_ptr<VehicleAutoData> data;  // the record's values at the saved level
  Vehicle_HellFire* hellFire = nullptr;

  float timeAttack() const;
  void OnObjectInited() override;
  virtual void Attack() = 0;

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEAttack();
};
