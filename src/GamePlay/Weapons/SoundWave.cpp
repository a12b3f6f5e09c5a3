/*
 * Runs one routine that searches for targets again each frame and shifts their bodies outward, so
 * a target is pushed only while it is in range. A time of zero or less pushes nothing and just
 * deactivates the object.
 */
#include "GamePlay/Weapons/SoundWave.h"

#include <engine/core/Time.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/Boss_Controller.h"

engine::Vector2 SoundWave::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void SoundWave::Action(float time) { StartRoutine(IEAction(time)); }

engine::Routine SoundWave::IEAction(float time) {
  while (time > 0.0f) {
    const float dt = engine::Time::deltaTime();
    const engine::Vector2 centre = posCheck();
    FindTargets(targets_);
    for (engine::GameObject* target : targets_) {
      if (target->GetComponent<Boss_Controller>()) continue;
      auto* body = target->GetComponent<engine::Rigidbody2D>();
      if (!body) continue;
      const engine::Vector2 p = body->position();
      engine::Vector2 d = p - centre;
      // A target right at the centre has no direction to go and stays put.
      d = d.magnitude() < 1e-5f ? engine::Vector2::zero() : d.normalized();
      // At a frame time of 0.02 s the shift is 0.06 units.
      body->position(p + d * (dt * 3.0f));
    }
    time -= dt;
    co_await engine::Wait::NextFrame();
  }
  gameObject()->SetActive(false);
}
