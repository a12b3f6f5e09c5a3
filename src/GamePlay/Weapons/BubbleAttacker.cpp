/*
 * Moves a bubble in two states: drifting along a stored direction, or chasing the hero while
 * attacking is set. Trigger contacts on the target layer switch the state, and OnUpdate does the
 * moving and calls Attack when close enough. The chase steers at the loader's current hero; target
 * only records whose exit ends it.
 */
#include "GamePlay/Weapons/BubbleAttacker.h"

#include <algorithm>

#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Character/Hero/Hero_Slowdown.h"
#include "GamePlay/Managers/BubbleSpawner.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

namespace {
engine::GameObject* LiveHero() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}
}  // namespace

void BubbleAttacker::OnEnable() {
  attacking = false;
  // Aiming needs t below zero, so the first update only counts down and the aim follows in a later
  // one.
  t = 0.0f;
  if (BubbleSpawner* spawner = BubbleSpawner::Instance()) spawner->AddBubble(this);
}

void BubbleAttacker::OnDisable() {
  if (BubbleSpawner* spawner = BubbleSpawner::Instance()) spawner->RemoveBubble(this);
}

void BubbleAttacker::OnUpdate() {
  engine::GameObject* hero = LiveHero();
  engine::Transform& self = *transform();
  const float dt = engine::Time::deltaTime();
  if (!attacking) {
    // With no hero the bubble keeps drifting and t keeps falling, so it aims as soon as a hero
    // exists.
    if (t < 0.0f && hero) {
      const engine::Vector3 h = hero->transform().position();
      const engine::Vector3 p = self.position();
      const engine::Vector2 d{h.x - p.x, h.y - p.y};
      // A bubble exactly on the hero has no direction to normalize and stands still until the next
      // aim.
      dir = d.sqrMagnitude() > 0.0f ? d.normalized() : engine::Vector2::zero();
      t = 10.0f;
    }
    t -= dt;
    self.Translate(engine::Vector3(dir * (speed * dt)));
    return;
  }
  if (!hero) return;
  const engine::Vector3 h = hero->transform().position();
  const engine::Vector3 p = self.position();
  const float d = engine::Vector2::Distance({p.x, p.y}, {h.x, h.y});
  if (d <= 0.5f) {
    Attack();
    return;
  }
  // The fraction 2 / d * dt makes a step of 2 * dt units at any distance: d 4 and dt 0.02 give
  // 0.01 of the way, or 0.04 units. The cap at 1 prevents overshooting in a long frame, and d is
  // above 0.5 here, so it is never a zero divisor.
  self.position(engine::Vector3::Lerp(p, h, std::min(2.0f / d * dt, 1.0f)));
}

void BubbleAttacker::Attack() {
  gameObject()->SetActive(false);
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, transform()->position());
  engine::GameObject* hero = LiveHero();
  if (!hero) return;
  if (auto* slow = hero->GetComponent<Hero_Slowdown>()) slow->Slowdown(timeSlow, percentageSlow);
  Damager hit(damage * StageRules::BubbleDamageFactor(), this);
  ShotHit::Damage(*hero, hit);
}

void BubbleAttacker::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy() || !ShotHit::OnLayer(other, layerTarget)) return;
  attacking = true;
  target = other.gameObject();
}

void BubbleAttacker::OnTriggerExit2D(engine::Collider2D& other) {
  // Another collider leaving the trigger must not end the chase.
  if (target.get() != other.gameObject()) return;
  attacking = false;
  target = nullptr;
}
