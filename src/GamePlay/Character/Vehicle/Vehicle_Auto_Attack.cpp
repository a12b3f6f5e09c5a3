/*
 * Loads the record's values at creation and, once started, calls the subclass's Attack in an
 * endless loop paced by timeAttack. The time is read anew after each act, so a change of hell fire
 * counts from the next wait.
 */
#include "GamePlay/Character/Vehicle/Vehicle_Auto_Attack.h"

#include "GamePlay/Character/Vehicle/Vehicle_Data.h"
#include "GamePlay/Character/Vehicle/Vehicle_HellFire.h"
#include "Scripts/Datas/Characters/VehicleDatabase.h"

void Vehicle_Auto_Attack::OnCreate() {
  hellFire = GetComponent<Vehicle_HellFire>();
  const auto* vehicle = GetComponent<Vehicle_Data>();
  if (vehicle && vehicle->database) {
    std::unique_ptr<VehicleData> values = vehicle->database->GetData();
    if (dynamic_cast<VehicleAutoData*>(values.get())) data.reset(static_cast<VehicleAutoData*>(values.release()));
  }
}

float Vehicle_Auto_Attack::timeAttack() const {
  const float t = data ? data->timeAttack : 0.0f;
  return t * (hellFire && hellFire->IsHellFire ? 0.1f : 1.0f);
}

void Vehicle_Auto_Attack::OnObjectInited() {
  // Ends a loop already running, so a second start does not double the pace.
  StopAllRoutines();
  StartRoutine(IEAttack());
}

engine::Routine Vehicle_Auto_Attack::IEAttack() {
  for (;;) {
    Attack();
    co_await engine::Wait::Seconds(timeAttack());
  }
}
