/*
 * Gives the target finder its centre and turns one search into one round of hits.
 */
#include "GamePlay/Weapons/Base_Area.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Weapons/ShotHit.h"

engine::Vector2 Base_Area::posCheck() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

int Base_Area::AreaHit() {
  FindTargets(targets_);
  return ShotHit::HitEach(targets_, damager);
}
