/*
 * Measures the way from the last patch each frame while action is set, and hands a pooled Burn its
 * damage, radius and life before starting it.
 */
#include "GamePlay/Character/Vehicle/Vehicle_Burn_Attack.h"

#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Vehicle/Vehicle_Data.h"
#include "GamePlay/Weapons/Burn.h"
#include "Scripts/Datas/Characters/VehicleDatabase.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Vehicle_Burn_Attack::OnCreate() {
  const auto* vehicle = GetComponent<Vehicle_Data>();
  if (vehicle && vehicle->database) {
    std::unique_ptr<VehicleData> values = vehicle->database->GetData();
    if (dynamic_cast<VehicleBurnData*>(values.get())) data.reset(static_cast<VehicleBurnData*>(values.release()));
  }
}

void Vehicle_Burn_Attack::OnUpdate() {
  if (!action) return;
  const engine::Vector3 here = transform()->position();
  // Short steps add up because pos stays at the last patch: three frames of 0.2 units make 0.6,
  // and the third lays one.
  if (engine::Vector2::Distance(here, pos) <= 0.5f) return;
  pos = here;
  engine::GameObject* o = burnSource ? PoolingManager::GetObjectPooled(burnSource, here) : nullptr;
  auto* burn = o ? o->GetComponent<Burn>() : nullptr;
  if (!burn) return;
  burn->damager = damager();
  burn->Range = 0.25f;
  burn->timeLife = data ? data->timeBurn : 0.0f;
  burn->Action();
}
