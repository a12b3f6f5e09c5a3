/*
 * Fixes the landing spot at the start, takes the boss away and brings it back to strike the circle
 * around that spot. The routine does the timing and Land everything that happens on impact. The
 * spot is carried through both waits, so the mark, the landing and the damage share one centre.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_Jump.h"

#include <engine/anim/Animator.h>
#include <engine/physics/Collider2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>

#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Character/IDamageable.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

float Boss_Jump::Action() {
  StartRoutine(IEAction());
  return 5.0f;
}

engine::Routine Boss_Jump::IEAction() {
  engine::Transform* hero = BossAim::Hero();
  engine::Vector3 p = hero ? hero->position() : transform()->position();
  if (engine::GameObject* mark = PoolingManager::GetObjectPooled(hintSource, p))
    mark->transform().localScale({range, range, range});
  if (anim) anim->Play("jump");
  co_await engine::Wait::Seconds(0.5f);
  // The smoke has to be placed before the next line moves the boss, or it would appear at kAwayX.
  PoolingManager::GetObjectPooled(smokeSource, transform()->position());
  transform()->position({kAwayX, 0.0f, 0.0f});
  // With the 0.5 s before take-off, the hero has 2 s from the mark's appearance to get out of
  // range.
  co_await engine::Wait::Seconds(1.5f);
  Land(p);
}

void Boss_Jump::Land(engine::Vector3 p) {
  transform()->position(p);
  if (anim) anim->Play("drop");
  CameraVibrate::Vibrate(0.5f);
  PoolingManager::GetObjectPooled(smokeSource, p);
  if (!gameObject()->scene()) return;
  // The boss's centre is the mark now; the query reads positions, not the
  // last physics step's shapes.
  gameObject()->scene()->Extension<engine::PhysicsWorld2D>().OverlapCircleAll(engine::Vector2(p), range, layerTarget, cols_);
  for (std::size_t i = 0; i < cols_.size(); ++i) {
    if (auto* target = cols_[i]->gameObject()->GetComponent<IDamageable>()) {
      Damager hit(damage, this);
      target->TakeDamage(hit);
    }
  }
}
