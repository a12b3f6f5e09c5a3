/*
 * Reborn wakes the object, restarts it through ObjectInit and then has ClearEnemies strike the
 * colliders found around the hero in layerTarget.
 */
#include "GamePlay/Character/Hero/Hero_Reborn.h"

#include <engine/physics/Physics2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Character/ObjectInit.h"

void Hero_Reborn::OnCreate() { init = GetComponent<ObjectInit>(); }

void Hero_Reborn::Reborn() {
  gameObject()->SetActive(true);
  if (init) init->InitObject();
  ClearEnemies();
}

void Hero_Reborn::ClearEnemies() {
  if (engine::GameObject* blast = rebornForceObj.get()) blast->SetActive(true);
  CameraVibrate::Vibrate(1.0f);
  const engine::Vector3 at = transform()->position();
  hits_.clear();
  engine::Physics2D::OverlapCircleAll({at.x, at.y}, kRadius, layerTarget, hits_);
  for (engine::Collider2D* collider : hits_) {
    engine::GameObject* target = collider->gameObject();
    // If layerTarget covers the hero's own layer the query finds the hero too, which must be
    // neither hit nor switched off.
    if (target == gameObject()) continue;
    auto* damageable = target->GetComponent<IDamageable>();
    if (!damageable) {
      target->SetActive(false);
      continue;
    }
    // TakeDamage receives the record by reference, so a new one per target keeps one receiver's
    // changes from reaching the next.
    Damager hit(kDamage, this);
    damageable->TakeDamage(hit);
    if (auto* body = target->GetComponent<engine::Rigidbody2D>()) {
      engine::Vector3 d = target->transform().position() - at;
      const float len = d.magnitude();
      // A target on the hero's exact spot has no direction and gets zero force instead of a
      // division by zero.
      d = len < 0.00001f ? engine::Vector3{} : d / len;
      body->AddForce({d.x * kForce, d.y * kForce});
    }
  }
}
