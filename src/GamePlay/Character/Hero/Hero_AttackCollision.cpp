/*
 * Adds up frame time and, once timeAttack is reached, hits every damageable object overlapping the
 * collider.
 */
#include "GamePlay/Character/Hero/Hero_AttackCollision.h"

#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/IDamageable.h"

void Hero_AttackCollision::OnCreate() { col = GetComponent<engine::Collider2D>(); }

void Hero_AttackCollision::OnUpdate() {
  // With 0.1 s and frames of 0.04 s, three updates fill the timer to 0.12 and the fourth attacks.
  if (t < timeAttack) {
    t += engine::Time::deltaTime();
    return;
  }
  t = 0.0f;
  Attack();
}

void Hero_AttackCollision::Attack() {
  if (!col) return;
  col->OverlapCollider(layerTarget, cols);
  for (engine::Collider2D* c : cols) {
    if (auto* target = c->gameObject()->GetComponent<IDamageable>()) {
      Damager hit = damager();
      target->TakeDamage(hit);
    }
  }
}
