/*
 * Aims at the hero, then moves the boss frame by frame along a straight line, casting a ray ahead
 * and taking a new direction when it meets a wall. The routine owns the motion and the time count,
 * and OnUpdate turns the body while the routine holds lookAtPlayer up.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_GoreReflection.h"

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"

void Boss_GoreReflection::OnCreate() {
  if (!col) col = GetComponent<engine::CircleCollider2D>();
}

float Boss_GoreReflection::Action() {
  StopAllRoutines();
  StartRoutine(IEAction());
  // The wind-up of 3.5 s and the rush of 6 s make 9.5 s, and each wall met adds 0.8 s, so six
  // walls bring it to 14.3 s.
  return 15.0f;
}

void Boss_GoreReflection::OnUpdate() {
  if (lookAtPlayer && body) BossAim::TurnToHero(*body, transform()->position(), 10.0f * engine::Time::deltaTime());
}

void Boss_GoreReflection::Play(const char* state) {
  if (anim) anim->Play(state);
}

engine::Routine Boss_GoreReflection::IEAction() {
  turns_ = 0;
  lookAtPlayer = true;
  co_await engine::Wait::Seconds(2.0f);
  engine::Transform* hero = BossAim::Hero();
  // The spot is fixed here, 1.5 s before the rush begins, so a hero who keeps moving can leave its
  // path.
  const engine::Vector3 goal = hero ? hero->position() : transform()->position();
  lookAtPlayer = false;
  Play("angry");
  co_await engine::Wait::Seconds(1.0f);
  Play("attack");
  co_await engine::Wait::Seconds(0.5f);
  float t = 0.0f;
  const float time = 6.0f;
  engine::Vector2 dir = engine::Vector2(goal) - engine::Vector2(transform()->position());
  // Too close to the spot there is no direction to normalise. A zero dir skips the wall test and
  // leaves the boss standing until the time is up.
  dir = dir.magnitude() < 1e-5f ? engine::Vector2::zero() : dir.normalized();
  // The ray starts at the boss's centre, so it has to reach beyond the radius: a radius of 2 looks
  // 3 units ahead.
  const float reach = 1.5f * (col ? col->radius() : 1.0f);
  for (;;) {
    if (t >= time) {
      Play("attack");
      break;
    }
    t += engine::Time::deltaTime();
    engine::Scene* scene = gameObject()->scene();
    if (scene && dir != engine::Vector2::zero()) {
      const engine::RaycastHit2D hit =
          scene->Extension<engine::PhysicsWorld2D>().Raycast(engine::Vector2(transform()->position()), dir, reach, layerWall);
      if (hit) {
        ++turns_;
        // Taken before the pauses, so the hero's moves during those 0.8 s do not bend the new
        // line.
        dir = BossAim::DirectionToHero(transform()->position());
        lookAtPlayer = true;
        co_await engine::Wait::Seconds(0.5f);
        lookAtPlayer = false;
        Play("gore");
        co_await engine::Wait::Seconds(0.3f);
      }
    }
    const float k = SpeedFactor(time - t);
    const float step = 20.0f * engine::Time::deltaTime() * k;
    const engine::Vector3 p = transform()->position();
    transform()->position({p.x + dir.x * step, p.y + dir.y * step, p.z});
    co_await engine::Wait::NextFrame();
  }
}
