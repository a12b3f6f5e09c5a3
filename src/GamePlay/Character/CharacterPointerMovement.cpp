#include "GamePlay/Character/CharacterPointerMovement.h"

#include <engine/core/Time.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

void CharacterPointerMovement::OnCreate() { rig = GetComponent<engine::Rigidbody2D>(); }

void CharacterPointerMovement::SetDestination(engine::Vector3 pos, std::function<void()> onArrive) {
  point = pos;
  callback = std::move(onArrive);
  isMoving = true;
}

void CharacterPointerMovement::OnLateUpdate() {
  if (!isMoving) return;
  const engine::Vector3 here = transform()->position();
  const engine::Vector2 from{here.x, here.y};
  const engine::Vector2 to{point.x, point.y};
  if (engine::Vector2::Distance(from, to) > distanceStop) {
    const engine::Vector2 next = engine::Vector2::MoveTowards(from, to, speed * engine::Time::deltaTime());
    // A dynamic body is walked by its position, so the velocity that pushes
    // give it still carries it (and its drag brings it back to the walk); a
    // position move would replace that velocity's step. A kinematic body (a
    // frozen enemy) takes the position move.
    if (rig && rig->isKinematic()) rig->MovePosition(next);
    else transform()->position({next.x, next.y, here.z});
    return;
  }
  if (callback) {
    auto cb = callback;
    cb();
  }
  isMoving = false;
}
