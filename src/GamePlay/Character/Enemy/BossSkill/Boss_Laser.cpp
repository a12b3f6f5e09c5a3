/*
 * Turns the gun for one second, then switches the beam object on and off again. The routine drives
 * the aiming flag and the object, and OnObjectDestroyed clears both.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_Laser.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/Laser.h"

void Boss_Laser::OnCreate() {
  for (Laser* l : lasers)
    if (l) l->damager = Damager(damage, this);
}

float Boss_Laser::Action() {
  StartRoutine(IEAction());
  // The 1 s of aiming and the 3 s of burning add up to this wait.
  return 4.0f;
}

void Boss_Laser::OnUpdate() {
  if (loolAtPlayer && gun) BossAim::TurnToHero(*gun, transform()->position(), 10.0f * engine::Time::deltaTime());
}

engine::Routine Boss_Laser::IEAction() {
  loolAtPlayer = true;
  co_await engine::Wait::Seconds(1.0f);
  // From here on OnUpdate leaves the gun alone while the beams burn.
  loolAtPlayer = false;
  if (laserObj) laserObj->SetActive(true);
  co_await engine::Wait::Seconds(3.0f);
  if (laserObj) laserObj->SetActive(false);
}

void Boss_Laser::OnObjectDestroyed() {
  loolAtPlayer = false;
  if (laserObj) laserObj->SetActive(false);
}
