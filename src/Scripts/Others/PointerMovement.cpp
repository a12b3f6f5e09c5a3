/*
 * SetDestination fixes the goal, the direction and the blocking point, if there is one; OnUpdate
 * then advances by speed times frame time. Each step reports progress and the new position before
 * moving the transform. Arrival ends the move and runs the callback, while a wall holds the object
 * in place with the move still open.
 */
#include "Scripts/Others/PointerMovement.h"

#include <engine/core/Time.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/scene/GameObject.h>

namespace {
float PlanarDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}
}  // namespace

void PointerMovement::SetDestination(engine::Vector3 point, std::function<void()> callBack) {
  const engine::Vector3 here = transform()->position();
  goal = point;
  isMove = true;
  moveComplete_ = std::move(callBack);
  max = PlanarDistance(here, point);
  const engine::Vector2 d{point.x - here.x, point.y - here.y};
  // A goal at the same x and y has no direction, so zero is stored instead of normalizing a zero
  // vector.
  direction_ = d.sqrMagnitude() > 0.0f ? d.normalized() : engine::Vector2::zero();
  blocked_ = false;
  if (useBlock) {
    auto& world = gameObject()->scene()->Extension<engine::PhysicsWorld2D>();
    if (const engine::RaycastHit2D hit = world.Linecast({here.x, here.y}, {point.x, point.y}, layerBlock)) {
      blocked_ = true;
      blockPoint_ = {hit.point.x, hit.point.y, 0.0f};
    }
  }
}

void PointerMovement::OnUpdate() {
  if (!isMove) return;
  engine::Transform& t = *transform();
  const engine::Vector3 here = t.position();
  // Arrival means within 0.00001 units. It is tested before the step, so the callback runs on the
  // update after the one that reached the goal.
  if ((here - goal).sqrMagnitude() < 1e-10f) {
    isMove = false;
    if (moveComplete_) {
      // The state is cleared before the call, so the callback may set a new destination with its
      // own callback and neither is overwritten.
      auto cb = std::move(moveComplete_);
      moveComplete_ = nullptr;
      cb();
    }
    return;
  }
  const engine::Vector3 candidate = engine::Vector3::MoveTowards(here, goal, speed * engine::Time::deltaTime());
  // Measured before this step: with max 10 and 4 units left it reports 0.6.
  if (!progress.Empty()) progress.Invoke(1.0f - PlanarDistance(here, goal) / max);
  // This step reaches the wall: the shot stops on it.
  if (useBlock && blocked_ && PlanarDistance(here, blockPoint_) <= PlanarDistance(here, candidate)) {
    next.Invoke(blockPoint_);
    t.position(blockPoint_);
    // isMove stays true, so the following updates report the same point again until the owner
    // calls Stop or sets another goal.
    return;
  }
  next.Invoke(candidate);
  t.position(candidate);
}
