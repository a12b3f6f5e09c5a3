/*
 * Hurts a target on a chosen layer as it enters the trigger and shows an effect at its position.
 */
#include "GamePlay/Weapons/Laser.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/HitEffects.h"
#include "GamePlay/Weapons/ShotHit.h"

void Laser::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy() || !ShotHit::OnLayer(other, layerTarget)) return;
  ShotHit::Damage(*other.gameObject(), damager);
  // Passing the target limits how often its spark shows; the damage above is not limited by it.
  HitEffects::Play(explosiveSource, other.transform()->position(), other.gameObject());
}
