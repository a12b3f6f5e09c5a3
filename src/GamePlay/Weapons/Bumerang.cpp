/*
 * Carries the blade's flight and its endings, while the child hitter deals the damage.
 */
#include "GamePlay/Weapons/Bumerang.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/BumerangHitter.h"
#include "GamePlay/Weapons/ShotHit.h"

void Bumerang::OnCreate() {
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
  if (!hitter) hitter = GetComponentInChildren<BumerangHitter>(true);
}

void Bumerang::Fire(engine::Vector3 point) {
  // The hitter uses its own fields, so damager and layerTarget must be set on this object before
  // Fire; values changed here later do not reach it until the next throw.
  if (hitter) {
    hitter->damager = damager;
    hitter->layerTarget = layerTarget;
  }
  ShotHit::FlyStraight(*this, pointerMovement, point, false, [this] { gameObject()->SetActive(false); });
}

void Bumerang::TakeDamage(Damager&) { gameObject()->SetActive(false); }

void Bumerang::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy() || !pointerMovement) return;
  if (ShotHit::OnLayer(other, pointerMovement->layerBlock)) gameObject()->SetActive(false);
}
