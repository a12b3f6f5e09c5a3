#pragma once
// The burning vehicle: once collected it lays a fire patch every 0.5 units it
// travels, none while the train stands.
#include <memory>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IObjectDestroyed.h"
#include "GamePlay/Character/IObjectInit.h"
#include "Scripts/Datas/Characters/VehicleBurnData.h"

namespace engine {
class Template;
}

class Vehicle_Burn_Attack : public engine::Component, public IObjectInit, public IObjectDestroyed {
 public:
  const engine::Template* burnSource = nullptr;  // template: a Burn
  std::unique_ptr<VehicleBurnData> data;         // the record's values; none for another kind
  engine::Vector3 pos;                           // where the last patch lies
  bool action = false;

  Damager damager() { return Damager(data ? data->damageBurn : 0.0f, this); }
  void OnObjectInited() override { action = true; }
  void OnObjectDestroyed() override { action = false; }

 public:  // hooks
  void OnCreate() override;
  void OnUpdate() override;
};
