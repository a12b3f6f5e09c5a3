/*
 * Damages each target-layer collider on entry, using the values its Bumerang assigns at Fire.
 */
#include "GamePlay/Weapons/BumerangHitter.h"

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"

void BumerangHitter::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeInHierarchy()) return;
  if (ShotHit::OnLayer(other, layerTarget)) ShotHit::Damage(*other.gameObject(), damager);
}
