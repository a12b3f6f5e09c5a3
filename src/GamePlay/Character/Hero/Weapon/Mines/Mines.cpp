#include "GamePlay/Character/Hero/Weapon/Mines/Mines.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Others/PointerMovement.h"

void Mines::OnCreate() { pointerMovement = GetComponent<PointerMovement>(); }

void Mines::Fire(engine::Vector3 point) {
  CancelInvoke("Explosive");
  if (body) body->SetActive(false);
  if (!pointerMovement) return;
  pointerMovement->SetDestination(point, [this] {
    if (body) body->SetActive(true);
    Invoke("Explosive", timeLife, [this] { Explosive(); });
  });
}

void Mines::Explosive() {
  CancelInvoke("Explosive");
  ShotHit::Explode(*this, targets_, damager, explosiveSource, Range);
  gameObject()->SetActive(false);
}

// Delayed calls outlive the object's activity: a mine put away unburst must
// not go off in the pool, nor early in its next life.
void Mines::OnDisable() { CancelInvoke("Explosive"); }
