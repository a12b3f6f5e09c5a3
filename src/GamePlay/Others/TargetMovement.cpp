/*
 * Steps this object toward the target's position plus offset each frame. The routine holds the
 * target as a Ref and asks for it anew after each wait, so a target destroyed between frames is
 * noticed.
 */
#include "GamePlay/Others/TargetMovement.h"

#include <engine/core/Time.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>

void TargetMovement::SetTarget(engine::Transform* target, std::function<void()> callback) {
  if (!target) return;
  StartRoutine(IEMove(target->gameObject(), std::move(callback)));
}

// A deactivated target is still followed where it stands; a destroyed one ends the move.
engine::Routine TargetMovement::IEMove(engine::Ref<engine::GameObject> target, std::function<void()> callback) {
  for (;;) {
    engine::GameObject* o = target.get();
    // The callback is skipped here; it runs only on arrival.
    if (!o) co_return;
    const engine::Vector3 goal = o->transform().position() + offset;
    engine::Transform& t = *transform();
    const engine::Vector3 here = t.position();
    // A gap in z alone does not delay arrival, though the step below moves in z too.
    if (engine::Vector2::Distance({here.x, here.y}, {goal.x, goal.y}) <= 0.1f) {
      if (callback) callback();
      co_return;
    }
    t.position(engine::Vector3::MoveTowards(here, goal, speed * engine::Time::deltaTime()));
    co_await engine::Wait::NextFrame();
  }
}
