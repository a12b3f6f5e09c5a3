/*
 * Hands the flight to the movement component and deals damage from trigger contacts on the target
 * layer.
 */
#include "GamePlay/Weapons/Boomerang.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Others/BoomerangMovement.h"
#include "GamePlay/Weapons/ShotHit.h"

void Boomerang::OnCreate() {
  if (!boomerangMovement) boomerangMovement = GetComponent<BoomerangMovement>();
}

void Boomerang::Fire(engine::Transform* root, engine::Vector3 point) {
  // Without a thrower or a mover nothing would ever report the return, so the object is switched
  // off at once.
  if (!root || !boomerangMovement) {
    gameObject()->SetActive(false);
    return;
  }
  boomerangMovement->SetTarget(root, point, [this] { gameObject()->SetActive(false); });
}

void Boomerang::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy()) return;
  if (ShotHit::OnLayer(other, layerTarget)) ShotHit::Damage(*other.gameObject(), damager);
}
