/*
 * Moves a pickup through two stages marked by picked and collect: away to posBounce, then in to
 * the target. Enabling resets both flags, so a pooled pickup starts afresh, and keeps the shared
 * active list in step with disabling.
 */
#include "GamePlay/Items/Item.h"

#include <algorithm>
#include <utility>

#include <engine/core/Time.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>

void Item::Pick(engine::Transform* collector) {
  if (picked || !collector) return;
  target = collector;
  picked = true;
  const engine::Vector3 pos = transform()->position();
  engine::Vector3 dir = collector->position() - pos;
  // A collector on the same spot gives no direction; zero makes the bounce point the pickup's own
  // place.
  dir = dir.magnitude() < 0.00001f ? engine::Vector3::zero() : dir.normalized();
  // A pickup at x 0 with its collector at x 3 bounces to x -1.5.
  posBounce = pos - dir * distanceBounce;
}

void Item::OnEnable() {
  picked = false;
  collect = false;
  actives_.push_back(this);
}

void Item::OnDisable() {
  // Gone unused (a diamond's vanishing, any switch-off): the crate that
  // released it must not wait for it, and the pooled pickup must not keep
  // that crate as its listener when it is taken again.
  if (auto release = std::exchange(onUse, nullptr)) release(gameObject());
  if (auto it = std::find(actives_.begin(), actives_.end(), this); it != actives_.end()) actives_.erase(it);
}

void Item::OnUpdate() {
  if (!picked) return;
  const float dt = engine::Time::deltaTime();
  engine::Vector3 pos = transform()->position();
  if (!collect) {
    const float d = engine::Vector2::Distance(engine::Vector2(pos), engine::Vector2(posBounce));
    if (d > 0.5f) {
      // Speed falls with the distance left, 10 units a second at 1.5 and 5 at 0.75, so the stage
      // ends at 0.5 instead of creeping on.
      pos = engine::Vector3::MoveTowards(pos, posBounce, dt * 10.0f * (d / distanceBounce));
      pos.z = 0.0f;
      transform()->position(pos);
    } else {
      collect = true;
      s = 1.0f;
    }
    return;
  }
  if (!target) return;
  const engine::Vector3 goal = target->position();
  if (engine::Vector2::Distance(engine::Vector2(pos), engine::Vector2(goal)) <= 0.5f) {
    // The listener is emptied first, so the switch-off below does not raise it again in OnDisable.
    if (auto used = std::exchange(onUse, nullptr)) used(gameObject());
    Use();
    gameObject()->SetActive(false);
    return;
  }
  pos = engine::Vector3::MoveTowards(pos, goal, s * dt);
  pos.z = 0.0f;
  transform()->position(pos);
  // Speed climbs from 1 to its cap of 20 in about 0.19 s.
  s = std::min(s + 100.0f * dt, 20.0f);
}
