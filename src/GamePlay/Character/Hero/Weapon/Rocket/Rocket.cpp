/*
 * Takes a rocket from launch through a one-second hang to its flight and burst. The end of the
 * path and the life timer both lead to `Explosive`, and `bursts_` lets just the first of them
 * through before the object is switched off.
 */
#include "GamePlay/Character/Hero/Weapon/Rocket/Rocket.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"
#include "Scripts/Others/PointerMovement.h"

void Rocket::OnCreate() { pointerMovement = GetComponent<PointerMovement>(); }

void Rocket::Fire(engine::Vector2 direction) {
  CancelInvoke("Explosive");
  // Must be zero before this flight, or the burst would return early and the rocket would stay
  // out.
  bursts_ = 0;
  transform()->right(engine::Vector3(direction));
  if (shadow) shadow->transform().position(transform()->position() + engine::Vector3{0.25f, -0.25f, 0.0f});
  StartRoutine(IEFly(direction));
}

engine::Routine Rocket::IEFly(engine::Vector2 direction) {
  co_await engine::Wait::Seconds(1.0f);
  if (pointerMovement)
    pointerMovement->SetDestination(transform()->position() + engine::Vector3(direction) * 50.0f, [this] { Explosive(); });
  // The life counts from the end of the hang: with `timeLife` 2 the burst comes at most about 3
  // seconds after `Fire`.
  Invoke("Explosive", timeLife, [this] { Explosive(); });
}

void Rocket::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy() || !ShotHit::OnLayer(other, layerTarget)) return;
  ShotHit::Damage(*other.gameObject(), damager);
}

void Rocket::Explosive() {
  // Whichever comes first, the end of the flight or of the life: the other
  // must not burst this rocket again, nor its next life early.
  CancelInvoke("Explosive");
  if (bursts_ > 0 || !gameObject()->activeSelf()) return;
  ++bursts_;
  if (pointerMovement) pointerMovement->Stop();
  ShotHit::Explode(*this, targets_, damager, explosiveSource, 9.0f);
  gameObject()->SetActive(false);
}

// A rocket switched off by other means must not keep a pending burst either.
void Rocket::OnDisable() { CancelInvoke("Explosive"); }
