/*
 * Turns trigger contacts into hits: a collider on a target layer takes the stored damager, then
 * gets an effect, a sound and a push. The owning Scythe_Attack is found among the parents and
 * supplies the damager, the look and the size. It is also the centre from which targets are
 * pushed.
 */
#include "GamePlay/Character/Hero/DeathGod/Scythe.h"

#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/DeathGod/Scythe_Attack.h"
#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Weapons/HitEffects.h"
#include "Scripts/Others/AudioManager.h"

void Scythe::OnCreate() { attack = GetComponentInParent<Scythe_Attack>(true); }

void Scythe::SetState(bool super) {
  if (superObj) superObj->SetActive(super);
  if (normalObj) normalObj->SetActive(!super);
}

void Scythe::SetSize(float value) {
  // Scales the Scythe_Attack's transform rather than the blade's own, so everything beneath it
  // grows too.
  if (attack) attack->transform()->localScale({value, value, value});
}

void Scythe::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* o = other.gameObject();
  if (!layerTarget.Contains(o->layer())) return;
  if (auto* target = o->GetComponent<IDamageable>()) target->TakeDamage(damager);
  const engine::Vector3 at = o->transform().position();
  // The spark grows with the enemy's circle (known by its shape, not a cast per hit).
  const auto* circle = other.shapeType() == engine::ColliderShape2D::Circle
                           ? static_cast<const engine::CircleCollider2D*>(&other)
                           : nullptr;
  // A circle of radius 0.15 gives scale 1 and one of 0.3 gives scale 2; other shapes use 1.
  HitEffects::Play(hitSource, at, o, circle ? circle->radius() / 0.15f : 1.0f);
  AudioManager::PlaySoundStatic("saw_hit", false);
  if (engine::Rigidbody2D* body = other.attachedRigidbody()) {
    const engine::Vector2 centre = attack ? engine::Vector2(attack->transform()->position()) : engine::Vector2{};
    const engine::Vector2 away = engine::Vector2(at) - centre;
    // A target right on the centre has no direction to be pushed in, so it gets no force.
    if (away.sqrMagnitude() > 1e-12f) body->AddForce(away.normalized() * 1000.0f);
  }
}
