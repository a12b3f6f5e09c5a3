/*
 * Flies straight through PointerMovement and searches for targets only when it explodes. The
 * explosion is centred on the shot's own position through posCheck and range.
 */
#include "GamePlay/Weapons/BulletAOE.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/ShotHit.h"

void BulletAOE::OnCreate() {
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
}

engine::Vector2 BulletAOE::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void BulletAOE::Fire(engine::Vector3 point) {
  ShotHit::FlyStraight(*this, pointerMovement, point, true, [this] { gameObject()->SetActive(false); });
}

void BulletAOE::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy() || !pointerMovement) return;
  // The contact only sets off the explosion; whoever is hurt is decided by the search in Explode.
  if (ShotHit::OnLayer(other, pointerMovement->layerBlock)) Explode();
}

void BulletAOE::Explode() {
  ShotHit::Explode(*this, targets_, damager, explosiveSource, Range);
  gameObject()->SetActive(false);
}
