/*
 * Hands its flight to ShotHit::FlyStraight and deals damage and push from its trigger callback.
 * Flight and push both need the mover, which OnCreate looks up unless one was set; damage works
 * without it.
 */
#include "GamePlay/Weapons/TornadoStorm.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Others/PointerMovement.h"

void TornadoStorm::OnCreate() {
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
}

void TornadoStorm::Fire(engine::Vector3 point) {
  ShotHit::FlyStraight(*this, pointerMovement, point, false, [this] { gameObject()->SetActive(false); });
}

void TornadoStorm::OnTriggerEnter2D(engine::Collider2D& other) {
  // A storm that has already gone out must not hit anything more.
  if (!gameObject()->activeInHierarchy() || !ShotHit::OnLayer(other, layerTarget)) return;
  Damager own = damager;  // each target works on its own copy
  ShotHit::Damage(*other.gameObject(), own);
  if (pointerMovement) ShotHit::Push(other, pointerMovement->direction() * 500.0f);
}
