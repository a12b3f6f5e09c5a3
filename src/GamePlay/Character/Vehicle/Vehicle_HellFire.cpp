/*
 * Sets a timed flag that both weapon bases read in timeAttack, and restarts whichever one the
 * vehicle has.
 */
#include "GamePlay/Character/Vehicle/Vehicle_HellFire.h"

#include "GamePlay/Character/Vehicle/Vehicle_Attack.h"
#include "GamePlay/Character/Vehicle/Vehicle_Auto_Attack.h"

void Vehicle_HellFire::OnCreate() {
  auto_Attack = GetComponent<Vehicle_Auto_Attack>();
  attack = GetComponent<Vehicle_Attack>();
}

void Vehicle_HellFire::HellFire(float time) {
  StopAllRoutines();
  StartRoutine(IEHellFire(time));
  // The restart cuts short a wait already begun at the normal length.
  if (auto_Attack) auto_Attack->OnObjectInited();
  if (attack) attack->OnObjectInited();
}

engine::Routine Vehicle_HellFire::IEHellFire(float time) {
  IsHellFire = true;
  co_await engine::Wait::Seconds(time);
  IsHellFire = false;
}
