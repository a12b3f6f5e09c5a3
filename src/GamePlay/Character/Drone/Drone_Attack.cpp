/*
 * Runs two activities side by side: a routine that searches, attacks and waits, and a late step
 * that turns the body. They share target, which the routine writes at each search and the late
 * step reads every frame. Damage, interval and reach come from the drone's record, with defaults
 * when there is none.
 */
#include "GamePlay/Character/Drone/Drone_Attack.h"

#include <algorithm>

#include <engine/core/Time.h>
#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Drone/Drone_FindTarget.h"
#include "GamePlay/Joystick/Joystick.h"

void Drone_Attack::OnCreate() {
  data = GetComponent<Drone_Data>();
  findTarget = GetComponent<Drone_FindTarget>();
}

void Drone_Attack::OnStart() {
  // Copies the reach once; range() gives 0 while Drone_Data has no currentData.
  if (findTarget) findTarget->Range = range();
}

float Drone_Attack::timeAttack() const { return data && data->currentData ? data->currentData->timeAttack : 1.0f; }

float Drone_Attack::range() const { return data && data->currentData ? data->currentData->range : 0.0f; }

Damager Drone_Attack::damager() {
  return Damager(data && data->currentData ? data->currentData->damage : 0.0f, this);
}

engine::LayerMask Drone_Attack::layerTarget() const { return findTarget ? findTarget->layerTarget : engine::LayerMask(); }

void Drone_Attack::OnObjectInited() {
  // A second init would otherwise leave two attack loops running; this also ends a volley that a
  // derived attack still has in a routine.
  StopAllRoutines();
  StartRoutine(IEAttack());
}

engine::Routine Drone_Attack::IEAttack() {
  for (;;) {
    engine::GameObject* found = findTarget ? findTarget->FindTarget() : nullptr;
    target = found;
    if (found) {
      Attack(*found);
      const float attacked = engine::Time::time();
      co_await engine::Wait::Until([this, attacked] { return engine::Time::time() > attacked + timeAttack(); });
    } else {
      co_await engine::Wait::Seconds(0.1f);
    }
  }
}

void Drone_Attack::OnLateUpdate() {
  if (!body) return;
  engine::Vector2 direction;
  float factor = 0.0f;
  if (engine::GameObject* aim = target.get()) {
    const engine::Vector3 to = aim->transform().position() - transform()->position();
    direction = {to.x, to.y};
    factor = 10.0f * engine::Time::deltaTime();
  } else {
    Joystick* stick = Joystick::Instance();
    direction = stick ? stick->direction() : engine::Vector2::zero();
    factor = 5.0f * engine::Time::deltaTime();
  }
  // A zero direction has no heading to turn to (an idle stick, a target right under the drone).
  if (direction.sqrMagnitude() < 1e-10f) return;
  const engine::Quaternion aimed = engine::Quaternion::LookUpAt(direction.normalized());
  // At 0.02 s a frame this turns a fifth of the way toward a target, or a tenth toward the stick.
  body->rotation(engine::Quaternion::Slerp(body->rotation(), aimed, std::min(factor, 1.0f)));
}
