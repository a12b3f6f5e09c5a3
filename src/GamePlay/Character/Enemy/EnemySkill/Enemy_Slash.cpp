/*
 * Splits the attack between a routine that decides when to swing and an animation event that
 * decides when the hit leaves. IEAttack, started at each spawn, polls the hero's distance and
 * plays the clip. The event catcher then passes the event's name to EventCatcher_Event, and Fire
 * launches a pooled Slash.
 */
#include "GamePlay/Character/Enemy/EnemySkill/Enemy_Slash.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Weapons/Slash.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AnimatorEventCatcher.h"

void Enemy_Slash::OnCreate() {
  Enemy_Skill::OnCreate();
  if (!eventCatcher) eventCatcher = gameObject()->GetComponentInChildren<AnimatorEventCatcher>(true);
}

void Enemy_Slash::OnStart() {
  // The base call computes damageCurrent; without it the slash would carry the initial 0.
  Enemy_Skill::OnStart();
  // Added at start and not at spawn, so a reused enemy does not gain a second handler and slash
  // twice per event.
  if (eventCatcher) eventCatcher->Event.Add([this](const std::string& e) { EventCatcher_Event(e); });
}

void Enemy_Slash::OnObjectInited() { StartRoutine(IEAttack()); }

engine::Routine Enemy_Slash::IEAttack() {
  for (;;) {
    co_await engine::Wait::Until([this] { return canAction(); });
    engine::Transform* hero = BossAim::Hero();
    const bool near =
        hero && engine::Vector2::Distance(engine::Vector2(hero->position()), engine::Vector2(transform()->position())) < range;
    if (near) {
      if (anim) anim->Play("attack");
      co_await engine::Wait::Seconds(timeAttack);
    } else {
      // Having no hero also leads here, so the search simply goes on.
      co_await engine::Wait::Seconds(0.5f);
    }
  }
}

void Enemy_Slash::EventCatcher_Event(const std::string& eventName) {
  if (eventName == "attack") Fire();
}

void Enemy_Slash::Fire() {
  const engine::Vector3 pos = transform()->position();
  engine::GameObject* o = PoolingManager::GetObjectPooled(slashSource, pos);
  auto* slash = o ? o->GetComponent<Slash>() : nullptr;
  if (!slash) return;
  slash->layerTarget = layerTarget;
  slash->damager = damager();
  slash->Range = 8.0f;
  slash->size = 1.0f;
  engine::Vector2 dir = head ? engine::Vector2(head->position()) - engine::Vector2(pos) : engine::Vector2::zero();
  // With no head, or one on the enemy's own position, there is no direction to normalize and zero
  // is passed on. An offset of (3, 4) becomes (0.6, 0.8).
  dir = dir.magnitude() < 0.00001f ? engine::Vector2::zero() : dir.normalized();
  slash->Fire(dir);
}
