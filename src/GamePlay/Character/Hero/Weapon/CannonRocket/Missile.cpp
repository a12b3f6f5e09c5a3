/*
 * Flies a missile to a point and explodes it there. Contacts on the way and the blast on arrival
 * both deal damage through TakeDamage, so a target touched in flight and still in range at the end
 * is hurt twice.
 */
#include "GamePlay/Character/Hero/Weapon/CannonRocket/Missile.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/IDamageable.h"
#include "Scripts/Others/PointerMovement.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void Missile::OnCreate() { pointerMovement = GetComponent<PointerMovement>(); }

void Missile::Fire(engine::Vector3 point) {
  const engine::Vector2 d = engine::Vector2(point) - engine::Vector2(transform()->position());
  // Within a millionth of a unit there is no usable direction, so the missile keeps its facing.
  if (d.sqrMagnitude() > 1e-12f) transform()->up(engine::Vector3(d.normalized()));
  if (pointerMovement) pointerMovement->SetDestination(point, [this] { Explosive(); });
}

void Missile::OnTriggerEnter2D(engine::Collider2D& other) {
  // A contact reported after Explosive has deactivated the missile must do no damage.
  if (!gameObject()->activeInHierarchy()) return;
  if (layerTarget.Contains(other.gameObject()->layer())) TakeDamage(*other.gameObject());
}

void Missile::TakeDamage(engine::GameObject& target) {
  if (auto* d = target.GetComponent<IDamageable>()) d->TakeDamage(damager);
}

void Missile::Explosive() {
  FindTargets(targets_);
  for (engine::GameObject* target : targets_) TakeDamage(*target);
  if (engine::GameObject* blast = PoolingManager::GetObjectPooled(explosiveSource, transform()->position()))
    blast->transform().localScale({rangeExplosive, rangeExplosive, rangeExplosive});
  gameObject()->SetActive(false);
}
