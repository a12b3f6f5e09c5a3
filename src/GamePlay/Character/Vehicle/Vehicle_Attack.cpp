/*
 * Loads the weapon's values once, then runs a loop that holds or finds a target and leaves the
 * shot itself to the subclass through Attack and Idle. TurnCannon works apart from that loop,
 * reading the shared target whenever a subclass calls it.
 */
#include "GamePlay/Character/Vehicle/Vehicle_Attack.h"

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>

#include "GamePlay/Character/Vehicle/Vehicle_Data.h"
#include "GamePlay/Character/Vehicle/Vehicle_HellFire.h"
#include "Scripts/Datas/Characters/VehicleDatabase.h"

void Vehicle_Attack::OnCreate() {
  hellFire = GetComponent<Vehicle_HellFire>();
  const auto* vehicle = GetComponent<Vehicle_Data>();
  if (vehicle && vehicle->database) {
    std::unique_ptr<VehicleData> values = vehicle->database->GetData();
    // The kind is tested before release, so ownership moves just on a match; another record is
    // freed here and data stays null, giving range and damage 0.
    if (dynamic_cast<VehicleRangeAttackData*>(values.get()))
      data.reset(static_cast<VehicleRangeAttackData*>(values.release()));
  }
}

float Vehicle_Attack::timeAttack() const {
  const float t = data ? data->timeAttack : 0.0f;
  // An attack time of 2 s becomes 0.2 s during hell fire.
  return t * (hellFire && hellFire->IsHellFire ? 0.1f : 1.0f);
}

void Vehicle_Attack::OnObjectInited() {
  // Keeps a repeated call from leaving two attack loops running side by side.
  StopAllRoutines();
  StartRoutine(IEAttack());
}

engine::Routine Vehicle_Attack::IEAttack() {
  for (;;) {
    engine::GameObject* t = target.get();
    if (!t || !AcceptTarget(*t)) {
      t = FindTarget();
      target = t;
    }
    if (t) {
      Attack(*t);
      co_await engine::Wait::Seconds(timeAttack());
      Idle();
    } else {
      co_await engine::Wait::Seconds(0.2f);
    }
  }
}

void Vehicle_Attack::TurnCannon(engine::Transform* cannon, float toTarget, float toRest) {
  if (!cannon) return;
  const float dt = engine::Time::deltaTime();
  const engine::GameObject* t = target.get();
  if (t && t->activeInHierarchy()) {
    const engine::Vector3 d = t->transform().position() - cannon->position();
    // A target exactly on the pivot gives no direction to aim along, so the cannon keeps its
    // rotation.
    if (engine::Vector2{d.x, d.y}.sqrMagnitude() <= 0.0f) return;
    const engine::Quaternion aim = engine::Quaternion::LookUpAt({d.x, d.y});
    // At toTarget 5 and a 0.02 s frame the share is 0.1, a tenth of the remaining turn; the clamp
    // stops a long frame from overshooting.
    cannon->rotation(engine::Quaternion::Lerp(cannon->rotation(), aim, engine::Mathf::Clamp01(toTarget * dt)));
  } else {
    cannon->localRotation(engine::Quaternion::Lerp(cannon->localRotation(), engine::Quaternion::identity(),
                                                   engine::Mathf::Clamp01(toRest * dt)));
  }
}
