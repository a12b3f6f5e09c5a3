/*
 * Flies in one routine: an eased leg to a fixed point, then a steady leg to wherever the root is
 * by then. A new SetTarget stops the flight under way, and that flight's callback does not run.
 */
#include "GamePlay/Others/BoomerangMovement.h"

#include <algorithm>

#include <engine/core/Time.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>

namespace {
float Planar(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }
}  // namespace

void BoomerangMovement::SetTarget(engine::Transform* root, engine::Vector3 point, std::function<void()> callback) {
  if (!root) return;
  StopAllRoutines();
  StartRoutine(IEMove(root->gameObject(), point, std::move(callback)));
}

engine::Routine BoomerangMovement::IEMove(engine::Ref<engine::GameObject> root, engine::Vector3 point,
                                          std::function<void()> callback) {
  engine::Transform& t = *transform();
  const engine::Vector3 start = root->transform().position();
  t.position(start);
  engine::Vector2 dir{point.x - start.x, point.y - start.y};
  dir = dir.sqrMagnitude() > 0.0f ? dir.normalized() : engine::Vector2::zero();
  // From (0, 0) toward (3, 4) the direction is (0.6, 0.8) and the far point (4.2, 5.6). A point
  // equal to the start gives no direction, so the outward leg ends at once.
  const engine::Vector3 far{start.x + 7.0f * dir.x, start.y + 7.0f * dir.y, start.z};
  while (Planar(t.position(), far) > 0.1f) {
    // Each frame covers a share of what is left, hence the 0.1 tolerance for arriving; the cap at
    // 1 prevents overshoot on a long frame.
    const float f = std::min(std::max(engine::Time::deltaTime() * speed, 0.0f), 1.0f);
    t.position(t.position() + (far - t.position()) * f);
    co_await engine::Wait::NextFrame();
  }
  for (;;) {
    engine::GameObject* r = root.get();
    // A root that is gone ends the flight without the callback.
    if (!r) co_return;
    const engine::Vector3 goal = r->transform().position();
    if (Planar(t.position(), goal) <= 0.1f) {
      if (callback) callback();
      co_return;
    }
    t.position(engine::Vector3::MoveTowards(t.position(), goal, 2.0f * speed * engine::Time::deltaTime()));
    co_await engine::Wait::NextFrame();
  }
}
