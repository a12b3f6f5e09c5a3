/*
 * One endless routine resets the points, then waits and places pooled vehicles while both the
 * budget and the free points last. OnStart gathers the templates before starting it, because
 * SpawnOne picks from that list. Calling Init again refills max, which also wakes a routine parked
 * on a spent budget.
 */
#include "GamePlay/Character/Vehicle/VehicleSpawner.h"

#include <algorithm>

#include <engine/core/Random.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Vehicle/Vehicle_Charge.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

float VehicleSpawner::timeLoad() {
  return GameSetup::gameMode == GameMode::normal && GameSetup::stageSelected < 4 ? 6.0f : 18.0f;
}

void VehicleSpawner::OnStart() {
  vehiclesSource.clear();
  for (const auto& record : ResourcesData::GetVehicleDatabases())
    if (const engine::Template* source = record->GetSource()) vehiclesSource.push_back(source);
  StartRoutine(IESpawn());
}

void VehicleSpawner::Init() {
  max = kMaxPerInit;
  // Vehicles still in this list are switched off, so a collected one has to leave it through
  // RemoveVehicle first or it would vanish from the train.
  for (engine::GameObject* v : vehicles) v->SetActive(false);
  vehicles.clear();
  childs.clear();
  for (engine::Transform* point : transform()->children()) childs.push_back(point->gameObject());
}

void VehicleSpawner::RemoveVehicle(engine::GameObject* vehicle) {
  vehicles.erase(std::remove(vehicles.begin(), vehicles.end(), vehicle), vehicles.end());
}

engine::Routine VehicleSpawner::IESpawn() {
  Init();
  for (;;) {
    co_await engine::Wait::Seconds(timeLoad());
    if (max <= 0) co_await engine::Wait::Until([this] { return max > 0; });
    SpawnOne();
  }
}

void VehicleSpawner::SpawnOne() {
  // Leaves before max is lowered, so a pass without a free point or a template costs nothing of
  // the budget.
  if (childs.empty() || vehiclesSource.empty()) return;
  --max;
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  const engine::GameObject* hero = loader ? loader->hero() : nullptr;
  // With no hero yet, distances are measured from the world origin.
  const engine::Vector2 from = hero ? engine::Vector2(hero->transform().position()) : engine::Vector2{};
  std::stable_sort(childs.begin(), childs.end(), [from](const engine::GameObject* a, const engine::GameObject* b) {
    return engine::Vector2::Distance(a->transform().position(), from) <
           engine::Vector2::Distance(b->transform().position(), from);
  });
  engine::GameObject* point = childs.front();
  const int pick = engine::Random::Range(0, static_cast<int>(vehiclesSource.size()));
  engine::GameObject* vehicle =
      PoolingManager::GetObjectPooled(vehiclesSource[static_cast<std::size_t>(pick)], point->transform().position());
  if (vehicle) {
    if (auto* charge = vehicle->GetComponent<Vehicle_Charge>()) charge->Init();
    AddVehicle(vehicle);
  }
  // The point counts as taken even if the pool gave no vehicle; Init is what frees it again.
  childs.erase(childs.begin());
}
