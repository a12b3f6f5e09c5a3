/*
 * Flies straight through PointerMovement and handles hits on contact. The end of the flight, a
 * blocking collider and damage taken all lead to DestroyBullet, which plays the effect and
 * switches the object off.
 */
#include "GamePlay/Weapons/Bullet.h"

#include <engine/physics/Collider2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/HitEffects.h"
#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/ShotHit.h"

void Bullet::OnCreate() {
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
}

void Bullet::Fire(engine::Vector3 point) {
  ShotHit::FlyStraight(*this, pointerMovement, point, true, [this] { DestroyBullet(); });
}

void Bullet::DestroyBullet() {
  // Several endings can meet in one frame; the active check lets only the first play the effect.
  if (!gameObject()->activeInHierarchy()) return;
  HitEffects::Play(explosiveSource, transform()->position());
  gameObject()->SetActive(false);
}

void Bullet::TakeDamage(Damager&) { DestroyBullet(); }

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy()) return;
  engine::GameObject* o = other.gameObject();
  if (layerTarget.Contains(o->layer())) {
    if (auto* target = o->GetComponent<IDamageable>()) target->TakeDamage(damager);
    HitEffects::Play(explosiveSource, transform()->position(), o);
    // The push follows the flight direction: the default force of 2 gives a factor of 200.
    if (engine::Rigidbody2D* body = other.attachedRigidbody())
      if (pointerMovement) body->AddForce(pointerMovement->direction() * force * 100.0f);
  }
  // Tested apart from the target layer, so a collider on both layers is hurt before the bullet
  // ends.
  if (pointerMovement && pointerMovement->useBlock && pointerMovement->layerBlock.Contains(o->layer())) DestroyBullet();
}
