/*
 * Splits the attack between a timed routine and an animation event. The routine aims, sets the
 * path of each beam and starts the clip; the clip's event then arms and fires the same beams, so
 * within an attack Setup comes before Fire.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_LaserReflection.h"

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/LaserReflection.h"
#include "Scripts/Others/AnimatorEventCatcher.h"

void Boss_LaserReflection::OnCreate() {
  if (!eventCatcher) eventCatcher = gameObject()->GetComponentInChildren<AnimatorEventCatcher>(true);
}

void Boss_LaserReflection::OnStart() {
  if (eventCatcher) eventCatcher->Event.Add([this](const std::string& e) { EventCatcher_Event(e); });
}

float Boss_LaserReflection::Action() {
  StartRoutine(IEAction());
  return 9.0f;
}

void Boss_LaserReflection::OnUpdate() {
  if (loolAtPlayer && posAttack)
    BossAim::TurnToHero(*posAttack, transform()->position(), 2.0f * engine::Time::deltaTime());
}

engine::Vector2 Boss_LaserReflection::Direction(engine::Vector2 r, int i, int n) {
  // The half step centres the fan: three beams get -1, 0 and 1, two get -0.5 and 0.5.
  const float a = static_cast<float>(i) + 0.5f - static_cast<float>(n) / 2.0f;
  // The sum is not normalised, so the outer beams get longer vectors and the angles between
  // neighbours shrink outward. With r = (1, 0), a = 1 gives (1, 1) at 45 degrees and a = 2 gives
  // (1, 2) at about 63.
  return r + engine::Vector2(-r.y, r.x) * a;
}

engine::Routine Boss_LaserReflection::IEAction() {
  loolAtPlayer = true;
  co_await engine::Wait::Seconds(1.0f);
  loolAtPlayer = false;
  // Read once, after the turning has stopped, so the whole fan shares one axis.
  const engine::Vector2 r = posAttack ? engine::Vector2(posAttack->right()) : engine::Vector2(1.0f, 0.0f);
  const int n = static_cast<int>(lasers.size());
  for (int i = 0; i < n; ++i)
    if (LaserReflection* beam = lasers[static_cast<std::size_t>(i)]) beam->Setup(Direction(r, i, n));
  co_await engine::Wait::Seconds(2.0f);
  if (anim) anim->Play("attack");
}

void Boss_LaserReflection::EventCatcher_Event(const std::string& eventName) {
  if (eventName != "fire") return;
  for (LaserReflection* beam : lasers) {
    if (!beam) continue;
    beam->damager = Damager(damage, this);
    beam->Fire();
  }
}

void Boss_LaserReflection::OnObjectDestroyed() { loolAtPlayer = false; }
