/*
 * Moves a projectile to a destination and hurts what its trigger enters on the way. Fire hands the
 * flight to pointerMovement, whose arrival callback plays "disappear"; the "Off" animation event
 * then deactivates the object.
 */
#include "GamePlay/Weapons/FireBall.h"

#include <engine/anim/Animator.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Weapons/ShotHit.h"

void FireBall::OnCreate() {
  // References already set are kept; the lookup fills in just the missing ones.
  if (!pointerMovement) pointerMovement = GetComponent<PointerMovement>();
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void FireBall::Fire(engine::Vector3 position) {
  if (!pointerMovement) return;
  pointerMovement->SetDestination(position, [this] {
    if (animator) animator->Play("disappear");
  });
}

void FireBall::Off() { gameObject()->SetActive(false); }

void FireBall::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy()) return;
  if (ShotHit::OnLayer(other, layerTarget)) ShotHit::Damage(*other.gameObject(), damager);
}

bool FireBall::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg&) {
  // Returning false leaves any other event name unhandled here.
  if (name != "Off") return false;
  Off();
  return true;
}
