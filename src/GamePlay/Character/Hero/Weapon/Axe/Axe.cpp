/*
 * Answers each trigger entry on a target layer with damage, effect, sound and push, in that order.
 * Only the damage needs an IDamageable and only the push needs a rigidbody.
 */
#include "GamePlay/Character/Hero/Weapon/Axe/Axe.h"

#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/IDamageable.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Weapons/HitEffects.h"
#include "Scripts/Others/AudioManager.h"

engine::GameObject* Axe::player() const {
  auto* loader = GamePlay_LoadCharacter::Instance();
  return loader ? loader->hero() : nullptr;
}

void Axe::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* o = other.gameObject();
  if (!layerTarget.Contains(o->layer())) return;
  if (auto* target = o->GetComponent<IDamageable>()) target->TakeDamage(damager);
  const engine::Vector3 at = o->transform().position();
  // By its shape, not a cast per hit.
  const auto* circle = other.shapeType() == engine::ColliderShape2D::Circle
                           ? static_cast<const engine::CircleCollider2D*>(&other)
                           : nullptr;
  // The effect grows with a round target: radius 0.3 gives scale 2, other shapes 1.
  HitEffects::Play(hitSource, at, o, circle ? circle->radius() / 0.15f : 1.0f);
  AudioManager::PlaySoundStatic("saw_hit", false);
  if (engine::Rigidbody2D* body = other.attachedRigidbody()) {
    const engine::GameObject* hero = player();
    // With no hero the push is measured from the world's origin.
    const engine::Vector2 centre = hero ? engine::Vector2(hero->transform().position()) : engine::Vector2{};
    const engine::Vector2 away = engine::Vector2(at) - centre;
    // The push is 200 at any distance; a target right on the centre has no direction and gets
    // none.
    if (away.sqrMagnitude() > 1e-12f) body->AddForce(away.normalized() * 200.0f);
  }
}
