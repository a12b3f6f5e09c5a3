/*
 * Flies straight through PointerMovement and applies damage, freeze and push to each target-layer
 * collider that enters. Every ending runs through DestroyBullet, whose active check keeps the
 * burst effect from playing twice.
 */
#include "GamePlay/Weapons/BulletFreeze.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Enemy/IFreeze.h"
#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void BulletFreeze::OnCreate() {
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
}

void BulletFreeze::Fire(engine::Vector3 point) {
  ShotHit::FlyStraight(*this, pointerMovement, point, true, [this] { DestroyBullet(); });
}

void BulletFreeze::DestroyBullet() {
  if (!gameObject()->activeInHierarchy()) return;
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, transform()->position());
  gameObject()->SetActive(false);
}

void BulletFreeze::TakeDamage(Damager&) { DestroyBullet(); }

void BulletFreeze::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy()) return;
  engine::GameObject& o = *other.gameObject();
  if (ShotHit::OnLayer(other, layerTarget)) {
    ShotHit::Damage(o, damager);
    // Freezing is optional: a target without IFreeze is still hurt and pushed.
    if (auto* freeze = o.GetComponent<IFreeze>()) freeze->Freeze(timeFreeze);
    if (pointerMovement) ShotHit::Push(other, pointerMovement->direction() * 200.0f);
  }
  // This needs only the blocking layer, not the mover's useBlock, and comes last so that a
  // collider on both layers takes its hit first.
  if (pointerMovement && ShotHit::OnLayer(other, pointerMovement->layerBlock)) DestroyBullet();
}
