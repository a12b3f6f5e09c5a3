/*
 * Walks up to the hero, warns with an area and then strikes it once. The routine sets the order:
 * the arrival callback handed to the movement component sets arrived_, the routine waits for that
 * flag before it shows the area, and Strike runs while the area is still up. OnUpdate turns the
 * gun for as long as action is set, the walk included.
 */
#include "GamePlay/Character/Enemy/BossSkill/Boss_ClusterBullets.h"

#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>

#include "GamePlay/Character/CharacterPointerMovement.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/BossSkill/BossAim.h"
#include "GamePlay/Character/IDamageable.h"
#include "Scripts/Others/AudioManager.h"

void Boss_ClusterBullets::OnCreate() { movement = GetComponent<CharacterPointerMovement>(); }

float Boss_ClusterBullets::Action() {
  StopAllRoutines();
  StartRoutine(IEAction());
  return 5.0f;
}

void Boss_ClusterBullets::OnUpdate() {
  if (action && gun) BossAim::TurnToHero(*gun, transform()->position(), 10.0f * engine::Time::deltaTime());
}

engine::Vector3 Boss_ClusterBullets::Goal(engine::Vector3 boss, engine::Vector3 hero) {
  const engine::Vector2 d = engine::Vector2(boss) - engine::Vector2(hero);
  const float length = d.magnitude();
  // Also keeps a zero length out of the division below. With the boss at (10, 0) and the hero at
  // (0, 0), the length is 10 and the goal is (3, 0).
  if (length <= 3.0f) return boss;
  const engine::Vector2 g = engine::Vector2(hero) + d * (3.0f / length);
  return {g.x, g.y, boss.z};
}

engine::Routine Boss_ClusterBullets::IEAction() {
  action = true;
  engine::Transform* hero = BossAim::Hero();
  const engine::Vector3 here = transform()->position();
  // Cleared before SetDestination, so that a callback fired during that very call is not wiped out
  // and the wait below still ends.
  arrived_ = false;
  if (movement) {
    movement->SetDestination(Goal(here, hero ? hero->position() : here), [this] { arrived_ = true; });
    co_await engine::Wait::Until([this] { return arrived_; });
  }
  if (clusterArea) clusterArea->gameObject()->SetActive(true);
  co_await engine::Wait::Seconds(2.0f);
  Strike();
  if (clusterArea) clusterArea->gameObject()->SetActive(false);
  action = false;
}

void Boss_ClusterBullets::Strike() {
  if (clusterBullets) clusterBullets->SetActive(true);
  AudioManager::PlaySoundStatic("machine_shoots");
  if (!clusterArea || !gameObject()->scene()) return;
  gameObject()->scene()->Extension<engine::PhysicsWorld2D>().OverlapCollider(*clusterArea, layerTarget, cols_);
  for (std::size_t i = 0; i < cols_.size(); ++i) {
    if (auto* target = cols_[i]->gameObject()->GetComponent<IDamageable>()) {
      // A new record for each target, so nothing one target does to it carries over to the next.
      Damager hit(damage, this);
      target->TakeDamage(hit);
    }
  }
}
